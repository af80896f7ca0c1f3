/*
 * Runs the search behind the quote search screen and turns each row found into a
 * TOrcamentoPesquisado. Pesquisa builds the list, MensagemVazia words the warning for a list that
 * came back empty, and NomeCliente looks up the typed customer. The connection pointer is the one
 * piece of state; it is not freed here, so it must outlive this object.
 */
#include "invoicing/entrydialogs/quotes/pesquisa_orcamento_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/entrydialogs/quotes/consultas_orcamento.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"

TPesquisaOrcamentoBO::TPesquisaOrcamentoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QList<TOrcamentoPesquisado> TPesquisaOrcamentoBO::Pesquisa(const QDate& Inicio, const QDate& Fim,
                                                           const QString& CodCliente, const QString& CodEmpresa,
                                                           bool Decrescente) const
{
    // The contact and the exchange mark came with later upgrades: read
    // where the database has them.
    const QSet<QString>& colunas = conexao_->ColunasDaTabela(QStringLiteral("ORCCABE"));
    // Both flags go into the query, and contato also guards the read of CONTATO below; the two
    // uses must stay in step. Without the column, Contato stays empty.
    const bool contato = colunas.contains(QStringLiteral("CONTATO"));
    const bool troca = colunas.contains(QStringLiteral("VENDATROCA"));
    TSQLQuery q(conexao_);
    TConsultasOrcamento(conexao_).AbrePesquisa(q, Inicio, Fim, CodCliente.trimmed(), CodEmpresa.trimmed(), Decrescente,
                                               contato, troca);
    QList<TOrcamentoPesquisado> r;
    for (; !q.Eof(); q.Next()) {
        TOrcamentoPesquisado o;
        o.CodOrc = q.FieldByName(QStringLiteral("CODORC")).AsString();
        o.Data = q.FieldByName(QStringLiteral("DATAORCAMENTO")).AsDateTime();
        o.Total = q.FieldByName(QStringLiteral("TOTALORCAMENTO")).AsFloat();
        o.Cliente = q.FieldByName(QStringLiteral("NOMECLIENTE")).AsString();
        if (contato)
            o.Contato = q.FieldByName(QStringLiteral("CONTATO")).AsString();
        r << o;
    }
    return r;
}

QString TPesquisaOrcamentoBO::MensagemVazia(const QString& CodEmpresa, const QString& Inicio, const QString& Fim)
{
    // The typed period is named only when a branch is given.
    if (CodEmpresa.trimmed().isEmpty())
        return QStringLiteral("Não há registros no período especificado.");
    return QStringLiteral("Não há registro(s) para empresa ") + CodEmpresa + QStringLiteral(" no período de ") +
           Inicio + QStringLiteral(" até ") + Fim + QStringLiteral(".");
}

std::optional<QString> TPesquisaOrcamentoBO::NomeCliente(const QString& CodCliente) const
{
    // The code is looked up as received, so the caller pads it first. An empty optional means no
    // such customer, which differs from a customer whose name is empty.
    const std::unique_ptr<TCliente> cliente = TClienteDao(conexao_).RetornaCliente(CodCliente);
    if (!cliente)
        return std::nullopt;
    return cliente->GetNome();
}
