#pragma once

#include <QString>
#include <QTemporaryDir>

// The folder the tests keep their files under: MOVANTA_TEST_TMP, or a folder
// of the system's temporary folder; created when missing. No '/' at the end.
QString raizTemporariaTestes();

// A program folder of its own for one test: MOVANTA_HOME points at it while
// the object lives, so logs and INI files of the test land there.
class PastaProgramaTemporaria {
public:
    PastaProgramaTemporaria();
    ~PastaProgramaTemporaria();

    QString caminho() const;  // ends in '/'
    QString arquivo(const QString& nome) const { return caminho() + nome; }
    // Writes a text file in the folder (Windows-1252, lines ended by CRLF).
    void escrever(const QString& nome, const QString& texto) const;

private:
    QTemporaryDir dir_;
    QByteArray homeAnterior_;
    bool tinhaHome_;
};
