// The import declaration (DI) and the export data of the invoice: kept per
// order in PEDIDOCCOMPL and PEDIDOICOMPL while the invoice is prepared,
// held by the document, edited in their dialogs, copied into the items'
// import tax and written into the invoice's NF-e complement at billing.
#include "invoicing/issuing/transport/transporte_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "refdata/fiscal/pedidoicompl_dao.h"
#include "refdata/fiscal/pedidoccompl_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace importacaoFaturaDetalhe {

// Both prefixes end where gravaCarga appends the exception's text.
const QString kAvisoImportacao = u"Problemas ao lançar documento de importação.Motivo: "_s;
const QString kAvisoExportacao = u"Erro inesperado ao gravar a exportação.Motivo: "_s;

// A loader's write: in a transaction of its own (or the running one); a
// failure is rolled back and shown as Aviso followed by its reason, and the
// form goes on. True when written.
bool gravaCarga(TSQLConnection* Conexao, const QString& Aviso, const std::function<void()>& Escrita)
{
    // Only exceptions derived from std::exception become a warning and false; anything else passes
    // through to the caller.
    try {
        Conexao->ExecutarEmTransacao(Escrita);
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(Aviso + QString::fromUtf8(e.what()));
        return false;
    }
}

// The series of the import complement rows: zero-padded to 2 characters.
QString serieComplemento(const QString& Serie)
{
    // Series "1" becomes "01", while "12" stays as it is.
    return TFuncoes::PreencherZerosEsquerda(Serie, 2);
}

}  // namespace importacaoFaturaDetalhe

using namespace importacaoFaturaDetalhe;

// --- events of the form ------------------------------------------------------

void TTransporteFatura::btItensImportacaoClick()
{
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    venda->SetInfoImportacaoNFE(
        TMotorFatura::Dialogos().InformarImportacaoNFE(m_.Conexao(), venda->GetInfoImportacaoNFE()));
    // The item taxes must hold the new values before the check and the totals below run, or those
    // would work on the former import tax.
    PCopiaValoresImportacao();
    // The typing document, when there is one, must follow the sale's declaration, otherwise the
    // two would hold different import data after the dialog.
    if (m_.FDocumentoDigitacao())
        m_.FDocumentoDigitacao()->InfoImportacaoNFE = venda->GetInfoImportacaoNFE();
    m_.Checagens().FValidaDescontoFrete(u"btItensImportacao"_s);
    m_.Totais().FAtualizaTotaisNota();
}

void TTransporteFatura::btItensExportacaoClick()
{
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    const TCdoperc* op = m_.Entrada().CdOperc();
    // Without a loaded operation the code typed in the document's fields is used. The dialog
    // starts from the current export data, and its result replaces it in the sale.
    venda->SetInfoExportacaoNFE(TMotorFatura::Dialogos().InformarExportacaoNFE(
        m_.Conexao(), op ? op->GetCodoper() : m_.Entrada().Campos().CodOper, venda->GetInfoExportacaoNFE()));
}

void TTransporteFatura::cbBasePisCofinsIgualDIClick()
{
    const bool marcado = m_.Visao().Texto(u"cbBasePisCofinsIgualDI"_s) == u"S"_s;
    // The two holders are set independently: either can be missing, and the one present still
    // receives the flag.
    if (m_.FDocumentoDigitacao())
        m_.FDocumentoDigitacao()->BasePisCofinsIgualDI = marcado;
    if (TVendaNF* venda = m_.Documento())
        venda->BasePisCofinsIgualDI = marcado;
}

// --- the copy into the items' import tax ------------------------------------

void TTransporteFatura::PCopiaValoresImportacao()
{
    // Brings the amounts of each addition into the import tax of the matching item. Bases, IOF and
    // totals of the addition are not copied.
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    try {
        const auto& importacao = venda->GetInfoImportacaoNFE();
        if (!importacao || !venda->vItens)
            return;
        for (int i = 0; i < importacao->QuantidadeProdutos(); ++i) {
            const TProdutoAdicao* adicao = importacao->GetProduto(i);
            TItem* item = venda->vItens->BuscaItem(adicao->CodProd, u"0000"_s, 0);
            // An addition with no matching item, or whose item has no taxes, is passed over and
            // the others are still copied.
            if (!item || !item->GetImpostos())
                continue;
            TII* ii = item->GetImpostos()->GetII();
            // Rounded to 2 decimals on the way in, so 10.126 enters the item as 10.13, while the
            // addition keeps its unrounded amount.
            ii->SetValor(FArredonda(2, adicao->VlrII));
            ii->SetDespAdu(FArredonda(2, adicao->VlrDespAdu));
            ii->SetAFRMM(FArredonda(2, adicao->AFRMMItem));
            ii->SetSiscomex(FArredonda(2, adicao->SISCOMEXItem));
        }
    } catch (const std::exception& e) {
        // Rethrown as a runtime_error whose text adds the name of the exception's real type, so
        // callers can no longer catch it by that type. Items handled before the failure keep their
        // new values.
        throw std::runtime_error(std::string(e.what()) + "\n" + typeid(e).name());
    }
}

// --- loaders -------------------------------------------------------------------

bool TTransporteFatura::FCarregaImportacaoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                 const QString& CodCliente, const QString& TipoPedido)
{
    // The result tells whether the order has a row, not whether anything was loaded:
    // PCarregaImportacao inserts a row on false, so each exit after the row is found must return
    // true.
    TSQLQuery q(m_.Conexao());
    TPedidoccomplDao(m_.Conexao()).AbreImportacao(q, CodEmpresa, TipoPedido, CodPedido, CodCliente);
    if (q.Eof())
        return false;
    const QString numero = q.FieldByName(u"NRODOCIMP"_s).AsString();
    // A row still without a declaration number leaves the document's import data untouched.
    if (numero.isEmpty())
        return true;
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return true;
    const auto& di = venda->GetInfoImportacaoNFE();
    di->NumeroDI = numero;
    di->DtRegDI = q.FieldByName(u"DTREGDI"_s).AsDateTime();
    di->DataDesembaraco = q.FieldByName(u"DTDESEMBARACO"_s).AsDateTime();
    di->LocalDesembaraco = q.FieldByName(u"NOMELOCEMB"_s).AsString();
    di->UFDesembaraco = q.FieldByName(u"UFLOCEMB"_s).AsString();
    const QString via = q.FieldByName(u"VIATRANSP"_s).AsString().trimmed();
    // A blank transport route becomes -1 to keep it apart from a stored 0, since toInt on blank
    // text would also give 0. Text that is not a number does give 0.
    di->ViaTransporte = via.isEmpty() ? -1 : via.toInt();
    di->ValorAFRMM = q.FieldByName(u"AFRMM"_s).AsFloat();
    di->ValorSiscomex = q.FieldByName(u"SISCOMEX"_s).AsFloat();
    return true;
}

void TTransporteFatura::PCarregaImportacao(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& CodCliente, const QString& TipoPedido)
{
    if (FCarregaImportacaoPedido(CodEmpresa, CodPedido, CodCliente, TipoPedido))
        return;
    // A failed insert shows the warning and returns normally, so loading the order continues.
    gravaCarga(m_.Conexao(), kAvisoImportacao,
               [&] { TPedidoccomplDao(m_.Conexao()).Insere(CodEmpresa, TipoPedido, CodPedido, CodCliente); });
}

void TTransporteFatura::PCarregaImportacaoItem(const QString& CodEmpresa, const QString& CodPedido, double TotalItem,
                                               const QString& CodGrade, const QString& CodProd,
                                               const QString& CodCliente, const QString& TipoPedido,
                                               const TProduto* Produto, double TotalItemPedido)
{
    // Reads the item's stored import values, brings its row up to date and adds the addition to
    // the document. TotalItem is what goes to the table; TotalItemPedido is what the document's
    // addition ends up with.
    auto adicao = std::make_unique<TProdutoAdicao>();
    adicao->CodProd = Produto ? Produto->GetCodprod() : CodProd;
    adicao->Descricao = Produto ? Produto->GetDescricao() : QString();
    adicao->CodFabric = Produto ? Produto->GetCodfabric() : QString();
    adicao->TOTALITEM = TotalItem;
    // Moves the addition away, so it may run only once per call: either in the catch or at the
    // end. The maker's description is looked up this late because the stored row can replace the
    // maker's code. With no document the addition is discarded.
    auto acrescenta = [&] {
        adicao->DescricaoFabricante = FDescricaoFabricante(adicao->CodFabric);
        adicao->TOTALITEM = TotalItemPedido;
        if (TVendaNF* venda = m_.Documento())
            venda->GetInfoImportacaoNFE()->AdicionaProduto(std::move(adicao));
    };
    try {
        // The inner block ends the query's life before the writes below begin; achado carries its
        // outcome out.
        bool achado = false;
        {
            TSQLQuery q(m_.Conexao());
            TPedidoicomplDao(m_.Conexao())
                .AbreImportacao(q, CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade);
            if (!q.Eof()) {
                achado = true;
                // The stored maker's code takes precedence over the product's, even when the
                // stored one is empty.
                adicao->CodFabric = q.FieldByName(u"CODFABRIC"_s).AsString();
                adicao->VlrBCII = q.FieldByName(u"VLRBCII"_s).AsFloat();
                adicao->VlrDespAdu = q.FieldByName(u"VLRDESPADU"_s).AsFloat();
                adicao->VlrII = q.FieldByName(u"VLRII"_s).AsFloat();
                adicao->VlrIOF = q.FieldByName(u"VLRIOF"_s).AsFloat();
                adicao->VlrBCPisCofins = q.FieldByName(u"VLRBCPISCOFINS"_s).AsFloat();
                adicao->AFRMMItem = q.FieldByName(u"AFRMMITEM"_s).AsFloat();
                adicao->SISCOMEXItem = q.FieldByName(u"SISCOMEXITEM"_s).AsFloat();
                adicao->TOTALITEM = q.FieldByName(u"TOTALITEM"_s).AsFloat();
            }
        }
        TPedidoicomplDao complementos(m_.Conexao());
        bool atualizado = false;
        if (achado)
            atualizado = gravaCarga(m_.Conexao(), kAvisoImportacao, [&] {
                complementos.AtualizaTotalItem(CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade,
                                               TotalItem);
            });
        // Reached when no row was found and also when updating a found row failed, as gravaCarga
        // answers false instead of throwing. A failure here too shows a second warning.
        if (!atualizado)
            gravaCarga(m_.Conexao(), kAvisoImportacao, [&] {
                complementos.InsereImportacao(CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade,
                                              TotalItem);
            });
    } catch (...) {
        // Failed writes are already absorbed by gravaCarga, so this mostly serves a failing read:
        // the addition still joins the document with what was filled so far, and the same
        // exception goes on to the caller.
        acrescenta();
        throw;
    }
    acrescenta();
}

void TTransporteFatura::PCarregaExportacao(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& CodCliente, const QString& TipoPedido)
{
    TVendaNF* venda = m_.Documento();
    // The order's key is put into the export data even when its row already exists. Without a
    // document this is skipped, but the row below is still ensured.
    if (venda) {
        const auto& exportacao = venda->GetInfoExportacaoNFE();
        exportacao->CodEmpresa = CodEmpresa;
        exportacao->TipoPedido = TipoPedido;
        exportacao->CodPedido = CodPedido;
        exportacao->CodCliente = CodCliente;
    }
    TPedidoccomplDao complementos(m_.Conexao());
    // The import and export loaders share this table, so the row may already have been made by
    // PCarregaImportacao; testing first avoids inserting it twice.
    if (complementos.Existe(CodEmpresa, TipoPedido, CodPedido, CodCliente))
        return;
    gravaCarga(m_.Conexao(), kAvisoExportacao,
               [&] { complementos.Insere(CodEmpresa, TipoPedido, CodPedido, CodCliente); });
}

void TTransporteFatura::PCarregaExportacaoItem(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& CodGrade, const QString& CodProd,
                                               const QString& CodCliente, const QString& TipoPedido,
                                               const TProduto* Produto, const TPedidoi& Item)
{
    TVendaNF* venda = m_.Documento();
    // Without a document nothing is read or inserted, whereas PCarregaImportacaoItem still writes
    // its row in that case.
    if (!venda)
        return;
    const auto& exportacao = venda->GetInfoExportacaoNFE();
    // Builds an entry with what the item itself knows. Drawback, export registration, exported
    // quantity and source key are filled only from a stored row.
    auto novo = [&] {
        auto p = std::make_unique<TProdutoExporta>();
        p->CodProd = Produto ? Produto->GetCodprod() : CodProd;
        p->DescProd = Produto ? Produto->GetDescricao() : QString();
        p->CodGrade = Item.GetCodgrade();
        p->CFOP = Item.GetCfop();
        p->QuantNota = Item.GetQuantidade();
        return p;
    };
    bool linhas = false;
    {
        TSQLQuery q(m_.Conexao());
        TPedidoicomplDao(m_.Conexao())
            .AbreExportacao(q, CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade);
        // One item can have several export rows, and each becomes its own entry with the item's
        // full quantity in QuantNota. An item of 100 with rows of 60 and 40 gives two entries,
        // both with QuantNota 100 and with QuantExport 60 and 40.
        for (; !q.Eof(); q.Next()) {
            linhas = true;
            auto p = novo();
            p->NrDrawback = q.FieldByName(u"NRDRAWBACK"_s).AsString();
            p->NrRegExport = q.FieldByName(u"NRREGEXPORT"_s).AsString();
            p->QuantExport = q.FieldByName(u"QUANTEXPORT"_s).AsFloat();
            p->ChaveNfeOrigem = q.FieldByName(u"CHAVENFEORIGEM"_s).AsString();
            exportacao->Add(std::move(p));
        }
    }
    if (linhas)
        return;
    // The entry joins the document before the insert, so the item can be edited in the dialog even
    // if its row could not be written.
    exportacao->Add(novo());
    gravaCarga(m_.Conexao(), kAvisoExportacao, [&] {
        TPedidoicomplDao(m_.Conexao())
            .InsereExportacao(CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade);
    });
}

QString TTransporteFatura::FDescricaoFabricante(const QString& CodFabric)
{
    // A blank code answers with an empty description and spares the query.
    if (CodFabric.trimmed().isEmpty())
        return {};
    return TCadfabrDao(m_.Conexao()).DescricaoFabricante(CodFabric).toString();
}

// --- writers of the billing ---------------------------------------------------

void TTransporteFatura::PGravaComplNFeImportacao(const QString& CodEmpresa, const QString& NumNf,
                                                 const QString& Serie)
{
    // Writes the declaration's header row, then its item rows. Unlike the loaders, it catches
    // nothing: a failure reaches the billing that called it.
    TVendaNF* venda = m_.Documento();
    if (!m_.FUsaNFe() || !venda)
        return;
    const auto& di = venda->GetInfoImportacaoNFE();
    const QString numero = di->NumeroDI.trimmed();
    if (numero.isEmpty())
        return;
    bool ok = false;
    // The number is stored as text but must read as a number: "12/345" throws, while "0000" reads
    // as 0 and falls under the 0.001 limit below, so it counts as no declaration and nothing is
    // written.
    const double valor = numero.toDouble(&ok);
    if (!ok)
        throw std::runtime_error(
            (u"'"_s + di->NumeroDI + u"' is not a valid floating point value"_s).toStdString());
    if (std::fabs(valor) < 0.001)
        return;
    // The row is looked up, updated and inserted under the series padded
    // to two characters, so a second billing of the same invoice finds it.
    const QString serie = serieComplemento(Serie);
    TComplnfeDao complementos(m_.Conexao());
    if (complementos.ExisteComplementoDaNota(CodEmpresa, NumNf, serie))
        complementos.AtualizaImportacao(CodEmpresa, NumNf, serie, *di);
    else
        complementos.InsereImportacao(CodEmpresa, NumNf, serie, *di);
    // Receives the series as given, because the item writer pads it itself.
    PGravaComplNfeIImportacao(CodEmpresa, NumNf, Serie);
}

void TTransporteFatura::PGravaComplNfeIImportacao(const QString& CodEmpresa, const QString& NumNf,
                                                  const QString& Serie)
{
    TVendaNF* venda = m_.Documento();
    // Repeats the header writer's conditions, so it can also be called alone, though it does not
    // test the declaration number.
    if (!m_.FUsaNFe() || !venda)
        return;
    const auto& di = venda->GetInfoImportacaoNFE();
    const QString serie = serieComplemento(Serie);
    TComplnfeiDao itens(m_.Conexao());
    for (int i = 0; i < di->QuantidadeProdutos(); ++i) {
        const TProdutoAdicao* p = di->GetProduto(i);
        // Rows are matched by product code within the invoice, so billing again updates the
        // product's row instead of adding another.
        if (itens.ExisteItem(CodEmpresa, NumNf, serie, p->CodProd))
            itens.AtualizaImportacao(CodEmpresa, NumNf, serie, *p);
        else
            itens.InsereImportacao(CodEmpresa, NumNf, serie, *p);
    }
}

bool TTransporteFatura::exportacaoAtiva()
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    // The order of the tests matters: op must be known before its code is read, and the
    // configuration lookup runs only when the first two hold. Any result other than 0 counts as an
    // export operation.
    return m_.FUsaNFe() && op && configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), op->GetCodoper()) != 0;
}

void TTransporteFatura::PGravaComplNFeExportacao(const QString& CodEmpresa, const QString& NumNf,
                                                 const QString& Serie)
{
    if (!exportacaoAtiva())
        return;
    TComplnfeDao complementos(m_.Conexao());
    // An existing header row is left as it is, and a missing one is created empty; the export data
    // itself goes into the item rows.
    if (!complementos.ExisteComplementoDaNota(CodEmpresa, NumNf, Serie))
        complementos.InsereComplementoVazio(CodEmpresa, NumNf, Serie);
    PGravaComplNfeIExportacao(CodEmpresa, NumNf, Serie);
}

void TTransporteFatura::PGravaComplNfeIExportacao(const QString& CodEmpresa, const QString& NumNf,
                                                  const QString& Serie)
{
    TVendaNF* venda = m_.Documento();
    if (!exportacaoAtiva() || !venda)
        return;
    TComplnfeiDao itens(m_.Conexao());
    // The old rows must go before the inserts. Since one product can have several export entries,
    // its code cannot tell which row to update, so the set is written anew; billing twice
    // therefore does not double it.
    itens.ExcluiDaNota(CodEmpresa, NumNf, Serie);
    const auto& exportacao = venda->GetInfoExportacaoNFE();
    for (int i = 0; i < exportacao->Count(); ++i)
        itens.InsereExportacao(CodEmpresa, NumNf, Serie, *exportacao->Items(i));
}
