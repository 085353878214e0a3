// CTextLineReader: bounded line reads with CR LF folded to LF.
#include "model/CTextLineReader.h"

// Builds each line byte by byte, folding CR LF to a single LF that counts once towards the limit,
// while a lone CR stays in the text and the byte read after it waits in m_pending for the next
// round or call.
bool CTextLineReader::ReadLine(std::string& line) {
    line.clear();
    while (line.size() < m_limit) {
        int c = m_pending;
        m_pending = EOF;
        if (c == EOF) c = std::fgetc(m_file);
        if (c == EOF) break;
        if (c == '\r') {
            const int next = std::fgetc(m_file);
            if (next == '\n') {
                c = '\n';
            } else {
                m_pending = next;
            }
        }
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return !line.empty();
}
