/*
 * Keeps in memory the transfers that TConsultasEstoqueTransito returns for one branch and tracks
 * which of them are marked. Carrega fills the list and has to run before rows can be marked.
 * AlternaMarcador enforces the single mark made by hand, MarcarTodos bypasses that limit, and
 * Escolhida reduces whatever is marked to one row. Itens queries the database on each call and
 * does not depend on the list.
 */
#include "invoicing/entrydialogs/imports/importa_estoque_transito_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entrydialogs/imports/consultas_estoque_transito.h"

TImportaEstoqueTransitoBO::TImportaEstoqueTransitoBO(TSQLConnection* Conexao, QString CodEmpresa)
    : conexao_(Conexao), codEmpresa_(std::move(CodEmpresa))
{
}

void TImportaEstoqueTransitoBO::Carrega()
{
    // The hand-mark count is reset with the list: left over from the old rows, it would make
    // AlternaMarcador refuse the first mark on the new ones.
    lista_.clear();
    marcadosManual_ = 0;
    TSQLQuery q(conexao_);
    TConsultasEstoqueTransito(conexao_).AbreTransferencias(q, codEmpresa_);
    for (; !q.Eof(); q.Next()) {
        TTransferencia t;
        t.Documento = q.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        t.DataTransferencia = q.FieldByName(QStringLiteral("DATACONFIRMACAO")).AsDateTime().date();
        t.EmpOrigem = q.FieldByName(QStringLiteral("EMPRESAORIGEM")).AsString() + QStringLiteral(" - ") +
                      q.FieldByName(QStringLiteral("NOMEORIGEM")).AsString();
        t.EmpDestino = q.FieldByName(QStringLiteral("EMPRESADESTINO")).AsString() + QStringLiteral(" - ") +
                       q.FieldByName(QStringLiteral("NOMEDESTINO")).AsString();
        lista_.append(t);
    }
}

QList<TImportaEstoqueTransitoBO::TItem> TImportaEstoqueTransitoBO::Itens(const QString& Documento) const
{
    QList<TItem> itens;
    TSQLQuery q(conexao_);
    TConsultasEstoqueTransito(conexao_).AbreItens(q, Documento, codEmpresa_);
    for (; !q.Eof(); q.Next())
        itens.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                      q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                      q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()});
    return itens;
}

bool TImportaEstoqueTransitoBO::AlternaMarcador(int Indice)
{
    if (Indice < 0 || Indice >= lista_.size())
        return false;
    TTransferencia& t = lista_[Indice];
    if (t.Marcado) {
        t.Marcado = false;
        // Floored at zero because marks set by MarcarTodos are not counted: unmarking a row after
        // it starts from 0 and would give -1.
        marcadosManual_ = qMax(0, marcadosManual_ - 1);
        return true;
    }
    // TotalMarcado catches the marks of MarcarTodos, which leave marcadosManual_ unchanged.
    if (marcadosManual_ > 0 || TotalMarcado() > 0) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Permitido marcar apenas uma Transferência com Estoque em Trânsito."));
        return false;
    }
    t.Marcado = true;
    ++marcadosManual_;
    return true;
}

void TImportaEstoqueTransitoBO::MarcarTodos()
{
    for (TTransferencia& t : lista_)
        t.Marcado = true;
}

void TImportaEstoqueTransitoBO::DesmarcarTodos()
{
    for (TTransferencia& t : lista_)
        t.Marcado = false;
    marcadosManual_ = 0;
}

int TImportaEstoqueTransitoBO::TotalMarcado() const
{
    int n = 0;
    for (const TTransferencia& t : lista_)
        n += t.Marcado ? 1 : 0;
    return n;
}

int TImportaEstoqueTransitoBO::Escolhida(int Atual) const
{
    // Atual may be out of range, such as -1 with no current row; the loop below then decides.
    if (Atual >= 0 && Atual < lista_.size() && lista_[Atual].Marcado)
        return Atual;
    for (int i = 0; i < lista_.size(); ++i)
        if (lista_[i].Marcado)
            return i;
    return -1;
}
