// Every page on the shared settings blocks owns a fixed set of bytes: its load and store, with
// no edit in between, move no byte outside that set, and no byte has two owners. The pages are
// found in the page table (every kind that declares its owned bytes), so a page joins this test
// by deriving from Shared_Block_Page (which makes it declare its bytes) and having a table entry.

#include "Settings_Test_Image.h"

#include "app/Page_Host.h"
#include "tests/common/Test_Run_Folder.h"

#include <QTest>
#include <QWidget>
#include <memory>

namespace
{
// One page kind paired with the bytes it declares as its own, taken once from its Owned function
// so every test walks the same map.
struct Owner
{
    // Table entry of the page; its Step_Name labels every failure, and its Create and Id feed the
    // load/store test.
    const Page_Kind *Kind;
    // Keyed by block start address, each value a set of byte offsets within that block, as the
    // tests below read it.
    Owned_Byte_Map Owned;
};

// Walks every Page_Id below Count and keeps only kinds the table finds and that supply an Owned
// function. A kind without one is skipped, not failed, so an empty result is caught by the first
// test.
QList<Owner> Owners()
{
    QList<Owner> owners;
    for (int id = 0; id < int(Page_Id::Count); ++id)
        if (const Page_Kind *kind = Find_Page_Kind(Page_Id(id)); kind && kind->Owned)
            owners.append({kind, kind->Owned()});
    return owners;
}

// The blocks a page may own bytes in; an owned block address outside this list fails
// owned_bytes_lie_in_the_shared_blocks.
const QList<Memory_Block> kShared{Memory_Map::General_Settings_Block, Memory_Map::Radio_State_Block};
}

class Tst_Shared_Block_Owners : public QObject
{
    Q_OBJECT
    std::unique_ptr<Test_Run_Folder> Folder;

private slots:
    // The folder lives for the whole run and is released after the last test.
    void initTestCase() { Folder = std::make_unique<Test_Run_Folder>(); }
    void cleanupTestCase() { Folder.reset(); }
    void owned_bytes_lie_in_the_shared_blocks();
    void no_byte_has_two_owners();
    void load_store_moves_only_owned_bytes();
};

// Each owned block must be one of kShared, matched by address, and every offset must lie in [0,
// Len) of that block. The block check must pass first, because the offset check dereferences it.
void Tst_Shared_Block_Owners::owned_bytes_lie_in_the_shared_blocks()
{
    const QList<Owner> owners = Owners();
    // Guards against a table that yields no owners, which would let the other two tests pass with
    // nothing checked.
    QVERIFY(!owners.isEmpty());
    for (const Owner &owner : owners)
        for (auto it = owner.Owned.begin(); it != owner.Owned.end(); ++it) {
            const auto block = std::find_if(kShared.begin(), kShared.end(), [&](const Memory_Block &b) { return b.Addr == it.key(); });
            QVERIFY2(block != kShared.end(), owner.Kind->Step_Name);
            for (int offset : it.value())
                QVERIFY2(offset >= 0 && offset < block->Len, owner.Kind->Step_Name);
        }
}

// Records the claims block by block. An empty name from seen means the byte is still unclaimed, so
// a second claim reports both owners' step names.
void Tst_Shared_Block_Owners::no_byte_has_two_owners()
{
    QMap<int, QMap<int, QString>> seen;  // block -> offset -> owner
    for (const Owner &owner : Owners())
        for (auto it = owner.Owned.begin(); it != owner.Owned.end(); ++it)
            for (int offset : it.value()) {
                const QString other = seen[it.key()].value(offset);
                QVERIFY2(other.isEmpty(), qPrintable(QStringLiteral("byte %1 of block %2 owned by %3 and %4")
                                                         .arg(offset)
                                                         .arg(it.key(), 0, 16)
                                                         .arg(other, QLatin1String(owner.Kind->Step_Name))));
                seen[it.key()][offset] = QLatin1String(owner.Kind->Step_Name);
            }
}

// For each owner and eight seeds, fills the image with random bytes, loads the page and stores it
// back, then requires every byte of each shared block outside the owner's set to read as before.
void Tst_Shared_Block_Owners::load_store_moves_only_owned_bytes()
{
    QWidget window;
    for (const Owner &owner : Owners()) {
        // The page is parented to window, and the unique_ptr deletes it at the end of each owner's
        // pass.
        std::unique_ptr<QWidget> page(owner.Kind->Create(&window, 0));
        // Hosted gives the interface whose load and store are called below; a page without it
        // fails here.
        QVERIFY(page && Hosted(page.get()));
        for (quint32 seed = 1; seed <= 8; ++seed) {
            Settings_Test_Image image;
            // Mixes the seed with the kind's Id so that kinds get different images: seed 1 for Id
            // 3 gives 7919 + 3 = 7922.
            image.Randomise(seed * 7919u + quint32(owner.Kind->Id));
            QMap<int, QString> before;
            for (const Memory_Block &block : kShared)
                before[block.Addr] = image.Hex(block);
            Hosted(page.get())->Host_Load(&image, false);
            Hosted(page.get())->Set_Ram_Data_From_Windows(&image);
            for (const Memory_Block &block : kShared) {
                const QString after = image.Hex(block);
                // Equal lengths keep the two-character slices below aligned on the same byte.
                QCOMPARE(after.size(), before[block.Addr].size());
                const QSet<int> owned = owner.Owned.value(block.Addr);
                for (int offset = 0; offset < block.Len; ++offset) {
                    // Owned bytes may change freely; only the rest are compared.
                    if (owned.contains(offset))
                        continue;
                    const QString was = before[block.Addr].mid(2 * offset, 2);
                    const QString now = after.mid(2 * offset, 2);
                    // The comparison ignores letter case, so a byte written back with different
                    // letter case does not count as moved.
                    QVERIFY2(was.compare(now, Qt::CaseInsensitive) == 0,
                             qPrintable(QStringLiteral("%1 moved byte %2 of block %3: %4 -> %5")
                                            .arg(QLatin1String(owner.Kind->Step_Name))
                                            .arg(offset)
                                            .arg(block.Addr, 0, 16)
                                            .arg(was, now)));
                }
            }
        }
    }
}

QTEST_MAIN(Tst_Shared_Block_Owners)
#include "tst_shared_block_owners.moc"
