/*
 * Spreads an import charge over item totals in whole cents, tests a clearance date against its
 * limits, and passes lookups and the saving of import data on to the DAOs. The methods share no
 * state: each takes its connection or values from the caller. Grava is the one that writes, and it
 * brackets its writes with a transaction.
 */
#include "invoicing/dialogs/invoicedata/info_importacao_bo.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/texto/arredondamento.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "refdata/fiscal/pedidoccompl_dao.h"
#include "refdata/fiscal/pedidoicompl_dao.h"
#include "refdata/localidades/estados_dao.h"

#include <cmath>

QList<double> TInfoImportacaoBO::Rateia(double Valor, const QList<double>& TotaisItens)
{
    constexpr double kTolerancia = 0.001;
    if (Valor <= kTolerancia || TotaisItens.isEmpty())
        return {};
    double total = 0;
    for (double t : TotaisItens)
        total += t;
    QList<double> partes;
    double bruto = 0;
    double arredondado = 0;
    for (double t : TotaisItens) {
        // A total near zero gives ratios of 0, which avoids dividing by it.
        const double razao = std::fabs(total) < kTolerancia ? 0 : t / total * 100.0;
        const double r = Valor * razao / 100.0;
        const double parte = FArredonda(2, r);
        partes << parte;
        bruto += r;
        arredondado += parte;
    }
    // With 10.00 over three equal totals each share rounds to 3.33, 9.99 together, so the missing
    // 0.01 goes to the last and makes it 3.34. partes has an element here because an empty list
    // returned earlier.
    if (std::fabs(bruto - arredondado) > kTolerancia / 10) {
        double ultimo = FArredonda(2, partes.last() + (bruto - arredondado));
        partes.last() = ultimo < 0 ? 0 : ultimo;
    }
    return partes;
}

QString TInfoImportacaoBO::VerificaDataDesembaraco(const QDate& Data, const QDate& Hoje)
{
    if (Data > Hoje)
        return QStringLiteral("Data do desembaraço não pode ser posterior a data atual.");
    if (Data < Hoje.addYears(-5))
        return QStringLiteral("Data do desembaraço não pode ser inferior a 5 anos da data atual.");
    return {};
}

QStringList TInfoImportacaoBO::Estados(TSQLConnection* Conexao)
{
    return TEstadosDao(Conexao).SiglasSemExterior();
}

QString TInfoImportacaoBO::DescricaoFabricante(TSQLConnection* Conexao, const QString& CodFabric)
{
    return TCadfabrDao(Conexao).RetornaDescricao(CodFabric);
}

void TInfoImportacaoBO::Grava(TSQLConnection* Conexao, const TInfoImportacaoNFE& Dados)
{
    PIniciaTransacao(Conexao, 1);
    // A failure at one item also undoes the order's row and the items already written.
    try {
        TPedidoccomplDao(Conexao).AtualizaImportacao(Dados);
        TPedidoicomplDao itens(Conexao);
        for (int i = 0; i < Dados.QuantidadeProdutos(); ++i)
            itens.AtualizaImportacaoItem(Dados, *Dados.GetProduto(i));
        PConfirmaTransacao(Conexao, 1);
    } catch (...) {
        PCancelaTransacao(Conexao, 1);
        throw;
    }
}
