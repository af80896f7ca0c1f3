#pragma once

#include "registers/operations/consultas_operacoes_contas.h"

#include <QList>
#include <QString>

class TCustomConnection;

// The answer of a check of a typed branch or account: accepted (with the
// code as it is to stand in the edit and, for an account, its description)
// or refused with the warning the user is told; a refused edit is emptied.
struct TContaConferidaFilial {
    QString Recusa;
    QString Codigo;
    QString Descricao;
    // Refused with nothing to tell (an account typed before any branch).
    bool RecusaMuda = false;

    bool Aceita() const { return Recusa.isEmpty() && !RecusaMuda; }
};

// The SPED accounting accounts of one operation type, without the window:
// the single account (or resale and service pair) kept on the type itself,
// picked from the chart of branch "00", and, when the accounts are kept per
// branch, the grid of branches with a resale and a service account each,
// loaded from and saved into CONTACONTABIL_TPO_FILIAL. The rows change only
// in memory; Grava writes them in the connection's running transaction (the
// operation type's save), and raises on a database failure.
class TContasFilialTipoOperacao {
public:
    // Conexao is not owned.
    explicit TContasFilialTipoOperacao(TCustomConnection* Conexao);

    // The kinds "5 - Entradas Pagar" to "8 - Entradas Receber" keep no
    // account per branch.
    static bool TipoSemContas(const QString& TipoOperacao);
    // The kind "4 - Revenda/Serviço" has a service account beside the resale one.
    static bool TipoRevendaServico(const QString& TipoOperacao) { return TipoOperacao.trimmed() == u'4'; }

    // A code of the chart of branch "00" for the single-account editors:
    // blank passes; "Conta contábil não encontrada." otherwise.
    TContaConferidaFilial ConfereContaUnica(const QString& Texto);

    // The typed branch, zero-padded to two characters, among the active
    // ones: "Filial não encontrada.".
    TContaConferidaFilial ConfereFilial(const QString& Texto);
    // The typed account in the chart of the branch: "Conta não cadastrada
    // para essa empresa.". Without a branch the check fails with no text.
    TContaConferidaFilial ConfereConta(const QString& CodEmpresa, const QString& Texto);

    // Checks the branch and the account and puts the row of that branch and
    // type (Servico: "S", else "R") in the grid, replacing one already
    // there. The first refusal is answered and nothing changes.
    TContaConferidaFilial AdicionaConta(const QString& Filial, const QString& Conta, bool Servico);
    void ExcluiLinha(int Linha);
    void Limpa() { linhas_.clear(); aberta_ = false; }

    // What the editors' lists show: the active branches and a branch's chart.
    QList<operacoes::TFilialConta> FiliaisAtivas() { return consultas_.FiliaisAtivas(); }
    QList<operacoes::TContaPlano> ContasDaFilial(const QString& CodEmpresa)
    {
        return consultas_.ContasDaFilial(CodEmpresa);
    }

    const QList<operacoes::TContaFilialGravada>& Linhas() const { return linhas_; }

    // The grid of the operation type as stored (see ContasPorFilial).
    void Carrega(const QString& CodOper);

    // The save of the grid in Modo "I" include, "A" alter or "E" delete.
    // Outside include the rows of the type are deleted first, and with "E"
    // nothing else is done. A branch without a resale account is not
    // written; neither is any row for the kinds 5 to 8. The rows take
    // consecutive numbers of the generator. False (nothing written) while
    // no grid was loaded or built.
    bool Grava(const QString& CodOper, const QString& Modo, const QString& TipoOperacao);

private:
    TCustomConnection* conexao_;
    operacoes::TConsultasContasOperacao consultas_;
    QList<operacoes::TContaFilialGravada> linhas_;
    bool aberta_ = false;
};
