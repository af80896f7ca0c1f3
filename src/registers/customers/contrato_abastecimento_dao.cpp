/*
 * Writes the supply contract and its three lists as parameterised SQL, the values always bound and
 * never joined to the text. The contract's INSERT and UPDATE are both built from one column list,
 * while each child table has a fixed INSERT for one row and a DELETE for the whole customer. A
 * caller replaces a child list by deleting the customer's rows and then inserting the current
 * ones. No transaction is opened here, so that sequence is atomic only inside the caller's.
 */
#include "registers/customers/contrato_abastecimento_dao.h"

#include "core/db/sql_direto.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every column of a contract, in the table's order.
const QStringList& contratoDaoColunas()
{
    // Also the filter for what callers pass: a key of Colunas missing from this list is silently
    // ignored by Inserir and Atualizar, so a new table column has to be added here to be stored.
    static const QStringList colunas{
        u"CODCLIENTE"_s,    u"DATAAUT"_s,   u"EXIGEAUT"_s,   u"IMPRIMENOTINHA"_s, u"PLACAOBRIGATORIA"_s,
        u"EXIGEKM"_s,       u"USACARTAFRETE"_s, u"USANOTINHAS"_s, u"USAVALE"_s,      u"USACTF"_s,
        u"SOMENTECHEQUE"_s, u"LIMITEVALE"_s, u"TIPOPAGTO"_s,  u"DIAVENC"_s,        u"PAGTOQUINZENAL"_s,
        u"CODPRAZO"_s,      u"DIASEMANAL"_s, u"CARENCIA"_s,   u"OBS"_s};
    return colunas;
}

// Written as CODGRADE in both CLIENTEPROM and PRODUTOAUT; the callers pass no grid of their own.
const QString kContratoDaoGrade = u"0000"_s;

}  // namespace

void TClienteAutDao::Inserir(const QVariantHash& Colunas)
{
    // One loop fills names, placeholders and values, so the three stay in step.
    QStringList parametros;
    db::ValoresSql valores;
    for (const QString& c : contratoDaoColunas()) {
        parametros << u':' + c;
        valores.append({c, Colunas.value(c)});
    }
    db::ExecutarSql(conexao_,
                    u"INSERT INTO CLIENTEAUT (%1) VALUES (%2)"_s.arg(contratoDaoColunas().join(u", "_s),
                                                                     parametros.join(u", "_s)),
                    valores);
}

void TClienteAutDao::Atualizar(const QString& CodCliente, const QVariantHash& Colunas)
{
    QStringList atribuicoes;
    db::ValoresSql valores;
    // Only the table's own column names reach the statement's text.
    for (const QString& c : contratoDaoColunas()) {
        // The key is never reassigned, and a column absent from Colunas is left out of the SET.
        // With CODPRAZO and OBS given, the text becomes "SET CODPRAZO = :CODPRAZO, OBS = :OBS".
        if (c == u"CODCLIENTE"_s || !Colunas.contains(c))
            continue;
        atribuicoes << c + u" = :"_s + c;
        valores.append({c, Colunas.value(c)});
    }
    // An UPDATE with an empty SET is not valid SQL, so with nothing to change no statement is
    // sent.
    if (atribuicoes.isEmpty())
        return;
    valores.append({u"pCodCliente"_s, CodCliente});
    db::ExecutarSql(conexao_,
                    u"UPDATE CLIENTEAUT SET %1 WHERE CODCLIENTE = :pCodCliente"_s.arg(atribuicoes.join(u", "_s)),
                    valores);
}

// Names the contract's own row only; the vehicles, prices and products are removed through their
// own DAOs.
void TClienteAutDao::Excluir(const QString& CodCliente)
{
    db::ExecutarSql(conexao_, u"DELETE FROM CLIENTEAUT WHERE CODCLIENTE = :pCodCliente"_s,
                    {{u"pCodCliente"_s, CodCliente}});
}

void TClientePlacaDao::ExcluirDoCliente(const QString& CodCliente)
{
    db::ExecutarSql(conexao_, u"DELETE FROM CLIENTEPLACA WHERE CODCLIENTE = :pCodCliente"_s,
                    {{u"pCodCliente"_s, CodCliente}});
}

void TClientePlacaDao::Inserir(const QString& CodCliente, const QString& Placa, const QString& Veiculo)
{
    db::ExecutarSql(conexao_,
                    u"INSERT INTO CLIENTEPLACA (CODCLIENTE, PLACA, VEICULO) VALUES (:pCodCliente, :pPlaca, :pVeiculo)"_s,
                    {{u"pCodCliente"_s, CodCliente}, {u"pPlaca"_s, Placa}, {u"pVeiculo"_s, Veiculo}});
}

void TClientePromDao::ExcluirDoCliente(const QString& CodCliente)
{
    db::ExecutarSql(conexao_, u"DELETE FROM CLIENTEPROM WHERE CODCLIENTE = :pCodCliente"_s,
                    {{u"pCodCliente"_s, CodCliente}});
}

void TClientePromDao::Inserir(const QString& CodCliente, const QString& CodProd, const QVariant& PrecoProm,
                              const QVariant& QuantMax, const QVariant& ValorMax)
{
    db::ExecutarSql(conexao_,
                    u"INSERT INTO CLIENTEPROM (CODCLIENTE, CODPROD, CODGRADE, PRECOPROM, QUANTMAX, VALORMAX) "
                    "VALUES (:pCodCliente, :pCodProd, :pCodGrade, :pPreco, :pQuant, :pValor)"_s,
                    {{u"pCodCliente"_s, CodCliente},
                     {u"pCodProd"_s, CodProd},
                     {u"pCodGrade"_s, kContratoDaoGrade},
                     {u"pPreco"_s, PrecoProm},
                     {u"pQuant"_s, QuantMax},
                     {u"pValor"_s, ValorMax}});
}

// Takes away the customer's whole product list; left without new rows, the customer has no product
// restriction.
void TProdutoAutDao::ExcluirDoCliente(const QString& CodCliente)
{
    db::ExecutarSql(conexao_, u"DELETE FROM PRODUTOAUT WHERE CODCLIENTE = :pCodCliente"_s,
                    {{u"pCodCliente"_s, CodCliente}});
}

void TProdutoAutDao::Inserir(const QString& CodCliente, const QString& CodProd, const QVariant& QuantMax,
                             const QVariant& ValorMax)
{
    db::ExecutarSql(conexao_,
                    u"INSERT INTO PRODUTOAUT (CODCLIENTE, CODPROD, CODGRADE, QUANTMAX, VALORMAX) "
                    "VALUES (:pCodCliente, :pCodProd, :pCodGrade, :pQuant, :pValor)"_s,
                    {{u"pCodCliente"_s, CodCliente},
                     {u"pCodProd"_s, CodProd},
                     {u"pCodGrade"_s, kContratoDaoGrade},
                     {u"pQuant"_s, QuantMax},
                     {u"pValor"_s, ValorMax}});
}
