#pragma once
// What the power-on picture sender and the factory-information writer share on the line: the
// frame they send (marks, command, stuffed payload with its check byte, end byte), the checks
// every reply passes, and the resend rule. A reply is judged whole before either writer acts on
// it, and a frame is resent only a bounded number of times, counted per frame: a radio that keeps
// answering with a well-formed but wrong reply must still end the write.

#include <QString>

namespace Service_Link
{
// "FE FE EE EF", the command, the stuffed payload followed by its check byte, "FD".
QString Build_Frame(const QString &command, const QString &payload_hex);

// COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES within 0..255 (absent: 0, no resend).
int Retry_Limit();

enum class Reply_Kind { Time_Out, Bad_Frame, Good };

struct Checked_Reply
{
    Reply_Kind Kind = Reply_Kind::Bad_Frame;
    QString Decoded;   // header, payload, check byte and FD, upper case (Good only)
    int Command = -1;  // the reply's command byte (Good only)

    // The digits between the command byte and the check byte.
    QString Payload() const { return Decoded.mid(8, Decoded.size() - 12); }
};

// "Rx Time Out" is a time-out; leading FE bytes beyond the first are dropped; then the marks, the
// stuffing and the check byte decide.
Checked_Reply Check_Reply(const QString &rx_frame);
}

// Resends of the frame last sent. Reset when the conversation moves on to a new frame.
class Service_Retry
{
public:
    explicit Service_Retry(int limit = 0) : Limit(limit) {}
    // True when one more resend is allowed (and counts it); false when the limit is reached,
    // which also starts the count again.
    bool Take_Resend()
    {
        if (Count < Limit) {
            ++Count;
            return true;
        }
        Count = 0;
        return false;
    }
    void Reset() { Count = 0; }
    int Resends() const { return Count; }

private:
    int Limit;
    int Count = 0;
};
