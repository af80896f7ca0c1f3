#pragma once

// The return files G2KA writes, read line by line (Windows-1252, any line
// ends).

#include <QString>
#include <QStringList>

// A return file's lines; line i carries its value after the first "|".
// Reading a line the file lacks fails with "List index out of bounds (i)".
class TClasseRetornoPadrao {
public:
    explicit TClasseRetornoPadrao(const QString& Arquivo);
    virtual ~TClasseRetornoPadrao() = default;
    QString ValorLinha(int Indice) const;

    QString Linha0, Linha2, Linha3, Linha4, Linha8, Linha9, Linha10, Linha11;

protected:
    virtual void LerCampos();
    void CarregaArquivo();

    QStringList linhas_;
    QString arquivo_;
};

// A send return: 3 the NFS-e number, 8 the situation code ("100"), 9 the
// processing status ("3" processed, "4" refused), 10 the situation
// ("AUTORIZADA"), 11 the message, 17 the verification code.
class TClasseRetornoEnv : public TClasseRetornoPadrao {
public:
    explicit TClasseRetornoEnv(const QString& Arquivo) : TClasseRetornoPadrao(Arquivo) { LerCampos(); }
    QString Linha15, Linha17, Extra;

protected:
    void LerCampos() override;
};

// A cancellation return: 9 the status ("6" cancelled, "14" waiting for a
// further answer), 11 the message, 14 empty for a refusal.
class TClasseRetornoCanc : public TClasseRetornoPadrao {
public:
    explicit TClasseRetornoCanc(const QString& Arquivo) : TClasseRetornoPadrao(Arquivo) { LerCampos(); }
    QString Linha5, Linha14, Linha15;

protected:
    void LerCampos() override;
};
