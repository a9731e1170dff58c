#pragma once
// Pages whose fields lie in blocks that other pages store into too (the general settings and
// radio-state blocks): each owns a fixed set of byte offsets there, no offset has two owners,
// and a store replaces only its own bytes. Such a page derives from Shared_Block_Page<Itself>
// and answers, as a static member,
//
//     static Owned_Byte_Map Owned_Shared_Bytes();   // block address -> byte offsets
//
// The base checks the declaration when the page is built, so a page that shares a block and
// misspells or forgets it fails to compile instead of slipping out of the ownership checks.

#include <QMap>
#include <QSet>
#include <type_traits>

// The bytes a page owns in blocks that several pages share: block address -> byte offsets.
using Owned_Byte_Map = QMap<int, QSet<int>>;

template <class Page>
class Shared_Block_Page
{
public:
    // The declaration, through the base: what the host's page table and the checks read.
    static Owned_Byte_Map Declared_Owned_Bytes()
    {
        Check_Declaration();
        return Page::Owned_Shared_Bytes();
    }

protected:
    Shared_Block_Page() { Check_Declaration(); }
    ~Shared_Block_Page() = default;

private:
    static void Check_Declaration()
    {
        static_assert(std::is_same_v<decltype(Page::Owned_Shared_Bytes()), Owned_Byte_Map>,
                      "a page on a shared block declares static Owned_Byte_Map Owned_Shared_Bytes()");
    }
};

// True for a page class that declares its bytes of the shared blocks.
template <class Page>
constexpr bool Shares_Blocks_v = std::is_base_of_v<Shared_Block_Page<Page>, Page>;
