#pragma once

#include <QString>
#include <functional>
#include <utility>

class IVisaoCadTipoOP;
class TCdoperc;
class TSQLConnection;

// What the operation-type row looks like on this installation: whether the
// logged branch issues NF-e (the NF-e tab and its options) and which of the
// optional CDOPERC columns the database has.
struct TAmbienteTipoOperacao {
    bool UsaNfe = false;
    bool TemUsaSus = false;
    bool TemGravaCusto = false;

    // As the database of the connection says.
    static TAmbienteTipoOperacao Ler(TSQLConnection* Conexao);
};

// The operation-type register's row on its screen: every CDOPERC column to
// its control and back, and the values of a new row. Works on the view only;
// the save (TGravacaoTipoOperacao) writes what PGrava filled.
class TRegistroTipoOperacao {
public:
    TRegistroTipoOperacao(IVisaoCadTipoOP& Visao, const TAmbienteTipoOperacao& Ambiente);

    // Every control from the stored row; then the CFOP edits are disabled.
    void PMostraDados(const TCdoperc& Operacao);

    // Every control into Operacao: for an inclusion a new row (CODOPER from
    // the code edit), for an alteration the stored row, whose columns the
    // screen does not show are kept. Answers the audit remark of a change of
    // "Atualiza Estoque" ("Complemento Atualiza Estoque: N" on inclusion,
    // "... S -> N" on alteration), empty when it did not change. Afterwards
    // the bank, agency and account edits are emptied.
    QString PGrava(TCdoperc& Operacao, bool Inclusao);

    // Every control to the value of a new row.
    void PCamposLimpa();

    // Whether the type may generate ICMS ST for non-contributors, asked at
    // each save: the column is 1 only when it answers true and the box is
    // checked. Without it the box's enabled state stands for the answer.
    void DefinirPermiteIcmsStNaoContribuinte(std::function<bool()> Permite)
    {
        permiteIcmsStNaoContribuinte_ = std::move(Permite);
    }

private:
    IVisaoCadTipoOP& v_;
    TAmbienteTipoOperacao ambiente_;
    std::function<bool()> permiteIcmsStNaoContribuinte_;
};
