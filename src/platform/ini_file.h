#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

// INI files with the rules the product line's configuration tools follow:
// sections and keys compared without case, blanks around keys and values
// ignored, a value wrapped in matching quotes read without them, the first
// occurrence of a repeated key wins, entries kept in file order, text in
// Windows-1252. A missing file reads as empty; writes go to disk at once,
// each applied to the file as it is on disk at that moment.
class TIniFile {
public:
    explicit TIniFile(QString caminho);

    const QString& FileName() const { return caminho_; }

    QString ReadString(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    int ReadInteger(const QString& secao, const QString& chave, int padrao) const;
    bool ReadBool(const QString& secao, const QString& chave, bool padrao) const;
    bool SectionExists(const QString& secao) const;
    bool ValueExists(const QString& secao, const QString& chave) const;
    // Key names of a section, in file order.
    QStringList ReadSection(const QString& secao) const;
    // "name=value" entries of a section, in file order, as stored.
    QStringList ReadSectionValues(const QString& secao) const;

    // Creates the file, the section or the key when missing. False when the
    // file could not be written.
    bool WriteString(const QString& secao, const QString& chave, const QString& valor);
    // Every key of the list written in turn, as that many WriteString calls
    // would leave the file, but with one write to disk.
    bool WriteStrings(const QString& secao, const QList<QPair<QString, QString>>& valores);
    bool WriteInteger(const QString& secao, const QString& chave, int valor);
    void EraseSection(const QString& secao);
    // Takes the key out of every section of that name, leaving every other
    // line as it was; a file without the key is not written. False when the
    // file could not be written.
    bool DeleteKey(const QString& secao, const QString& chave);

private:
    struct Entrada {
        QString chave;  // empty for comments and blank lines
        QString valor;
        QString linha;  // the line as read, kept for rewriting
    };
    struct Secao {
        QString nome;
        std::vector<Entrada> entradas;
    };

    void carregar();
    bool salvar() const;
    // The key set in memory, created with its section when missing.
    void aplicar(const QString& secao, const QString& chave, const QString& valor);
    const Secao* secao(const QString& nome) const;
    const Entrada* entrada(const QString& secao, const QString& chave) const;

    QString caminho_;
    std::vector<Secao> secoes_;  // secoes_[0] holds lines before the first header
};
