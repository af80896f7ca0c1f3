#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The benefit-code settings of one state as the "Configuração" dialog edits
// them: which of the state's tax codes (CST or CSOSN) take a benefit code
// ("Habilitado") and which must have one ("Obrigatório"). The state's rows
// exist already; only their flags change, and the save replaces them all in
// one transaction.
class TConfiguracaoBeneficioEstado {
public:
    struct TLinha {
        QString CodTrib;
        int TipoCodTrib = 0;  // 0 CST, 1 CSOSN
        bool Selecionado = false;
        bool Obrigatorio = false;
        QString CodTribCompleto;  // "CST 40"
    };

    explicit TConfiguracaoBeneficioEstado(QString Uf);

    const QString& Uf() const { return uf_; }
    // The state's rows in ascending code order; false when it has none.
    bool Carregar();
    const QList<TLinha>& Linhas() const { return linhas_; }

    // Toggles the row's "Obrigatório" or its "Habilitado".
    void Alternar(int Linha, bool Obrigatorio);
    void HabilitarTodos(bool Habilitado);
    bool TodosHabilitados() const;
    bool AlgumHabilitado() const;
    // The disabled CSTs (never the CSOSNs) that products of the state already
    // have benefit codes for.
    QStringList CstsDesabilitadosEmUso() const;
    // Stores every row's flags, all or nothing.
    void Gravar() const;

private:
    QString uf_;
    QList<TLinha> linhas_;
};
