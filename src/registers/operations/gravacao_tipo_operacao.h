#pragma once

#include <QList>
#include <QString>
#include <functional>

class TCdoperc;
class TCopiaTipoOperacao;
class TSQLConnection;

// The write phase of the operation-type register's OK and its deletion,
// without the window. Everything one save or one deletion writes goes into
// one transaction on the register's connection: the CDOPERC row (and, on
// deletion, every user's access to it), the audit rows (MOVLOG) and the
// integration row (MVINTEG), and the rows of the steps the register adds
// (accounting templates, accounts per branch, entry CFOP conversions). A
// caller that runs a transaction already has the writes join it. A failure
// anywhere undoes all of it and shows the driver's text; the screen stays
// in its mode. Once committed, the type reaches the secondary fiscal
// database (TCopiaTipoOperacao), best effort.
class TGravacaoTipoOperacao {
public:
    // Conexao (not owned) is the register's; Copia (not owned) may be null.
    TGravacaoTipoOperacao(TSQLConnection* Conexao, TCopiaTipoOperacao* Copia);

    // A step of another topic written with the type, in its transaction,
    // after the CDOPERC row (a save) or after its deletion; the argument is
    // the code. A step that raises undoes the whole save or deletion.
    using TPasso = std::function<void(const QString& CodOper)>;
    void AdicionarPassoGravacao(TPasso Passo) { passosGravacao_ << std::move(Passo); }
    void AdicionarPassoExclusao(TPasso Passo) { passosExclusao_ << std::move(Passo); }

    // The type as PGrava filled it, included or altered. ObservacaoEstoque
    // is PGrava's remark of a change of "Atualiza Estoque" (empty: none),
    // journaled whatever the audit switch holds. True when saved; false
    // after the error message.
    bool Grava(const TCdoperc& Operacao, bool Inclusao, const QString& ObservacaoEstoque);

    // The type of that code and everything tied to it; true when deleted,
    // false after the error box ("Erro": "Ocorreu um erro durante a
    // operação:", the reason, "Tente novamente!").
    bool Exclui(const QString& CodOper);

private:
    void integracao(const QString& CodOper, const QString& Acao);

    TSQLConnection* conexao_;
    TCopiaTipoOperacao* copia_;
    QList<TPasso> passosGravacao_;
    QList<TPasso> passosExclusao_;
};
