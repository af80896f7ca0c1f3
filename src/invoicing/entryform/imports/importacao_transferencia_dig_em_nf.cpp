/*
 * Turns a stock transfer in transit into a new order of type 51 on the entry form. The click
 * handler checks the typed header, asks for the transfer and hands the choice to
 * FImportaTransferenciaTransito. That method reads the rows, refuses services under an unsuitable
 * operation, and writes header, transfer link and items in one transaction. Each row travels
 * through the form: product, price and quantity are put in the fields, the tax routines run, and
 * the results are read back into the item. The order of those steps therefore matters.
 */
#include "invoicing/entryform/imports/importacao_transferencia_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_trocas_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_comum.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/imports/consultas_importacao_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QTime>

using namespace digEmNf;

namespace importacaoTransferencia {

// Goes into the transfer link, the log keys and the duplicate lookup. cabecalhoImportadoDigEmNf
// puts the type on the header from a constant of its own, so the two values must stay equal.
const QString kTipo51 = QStringLiteral("51");

}  // namespace importacaoTransferencia

// Warns and moves the focus but leaves the field's content alone. The result is always false; the
// click handler ignores it and returns by itself.
bool TImportacaoTransferenciaDigEmNf::recusa(const QString& Texto, const QString& Campo)
{
    TMessageUtil::MostrarAlerta(Texto);
    m_.Visao().Focar(Campo);
    return false;
}

// Requires operation, date, order number, client and seller, in that order, and reports only the
// first one missing.
void TImportacaoTransferenciaDigEmNf::ImportarTransfernciaemTrnsito1Click()
{
    IVisaoDigEmNf& v = m_.Visao();
    const auto vazio = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed().isEmpty(); };
    if (vazio("CodOper")) {
        recusa(QStringLiteral("Operação não pode ficar em branco.\rVerifique o tipo de operação ou as permissões do "
                              "usuário."),
               QStringLiteral("CodOper"));
        return;
    }
    // An empty date can arrive as blank text or as the bare mask with its slashes, so both are
    // refused.
    const QString data = v.Texto(QStringLiteral("DataPedido"));
    if (data.trimmed().isEmpty() || data == QLatin1String("  /  /    ")) {
        recusa(QStringLiteral("Antes de Importar Transferência em Trânsito, informe a data do pedido."),
               QStringLiteral("DataPedido"));
        return;
    }
    // A disabled number field is not checked. In an enabled one, content made only of spaces is
    // replaced by an empty text before the focus returns to it.
    if (v.Habilitado(QStringLiteral("CodPedido")) && vazio("CodPedido")) {
        v.DefinirTexto(QStringLiteral("CodPedido"), QString());
        recusa(QStringLiteral("Nenhum pedido foi selecionado."), QStringLiteral("CodPedido"));
        return;
    }
    if (vazio("CodCliente")) {
        recusa(QStringLiteral("Nenhum cliente foi selecionado."), QStringLiteral("CodCliente"));
        return;
    }
    if (vazio("CodVendedor")) {
        recusa(QStringLiteral("Vendedor não pode ficar em branco.\rVerifique o vendedor ou as permissões do usuário."),
               QStringLiteral("CodVendedor"));
        return;
    }
    // A cancelled dialog is passed on as an empty selection. Its blank document makes the import
    // stop early, but the operation check inside still runs.
    const auto selecao = TMotorDigEmNf::Dialogos().ImportaTransferencia();
    FImportaTransferenciaTransito(selecao.value_or(IDialogosDigEmNf::TTransferenciaImportada()));
    if (!selecao)
        m_.Importacao().PMostraProgresso(false);
    m_.Quadro().DefinirOpcaoAnterior({});
}

// Returns false when the operation check fails, no document was chosen, a service is refused or
// the write fails. Since a transfer without rows returns true, that result does not prove that an
// order was created.
bool TImportacaoTransferenciaDigEmNf::FImportaTransferenciaTransito(
    const IDialogosDigEmNf::TTransferenciaImportada& Selecao)
{
    using importacaoTransferencia::kTipo51;
    IVisaoDigEmNf& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    TImportacaoDigEmNf& importacao = m_.Importacao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    // A blank or unreadable field counts as 0.
    const auto numero = [&](const char* Campo) { return formatoBR::lerNumero(texto(Campo)).value_or(0); };

    importacao.PMostraProgresso(true);
    if (!m_.Cabecalho().CodOperExit2() || Selecao.Documento.trimmed().isEmpty()) {
        importacao.PMostraProgresso(false);
        return false;
    }
    const QList<QVariantHash> linhas =
        TConsultasImportacaoDigEmNf(cn).ItensTransferencia(Selecao.CodEmpresa, Selecao.Documento);
    if (linhas.isEmpty()) {
        importacao.PMostraProgresso(false);
        return true;
    }
    // Services travel only under a service operation, checked before anything is written.
    const QString tpOperacao = m_.CdOperc() ? m_.CdOperc()->GetTpoperacao() : QString();
    if (tpOperacao != QLatin1String("1") && tpOperacao != QLatin1String("A") && tpOperacao != QLatin1String("4"))
        for (const QVariantHash& l : linhas) {
            // A product that is not found gets an empty type and is therefore not treated as a
            // service.
            const QString tipo =
                TProdutoDaoImpl(cn).TipoProduto(l.value(QStringLiteral("CODPROD")).toString()).value_or(QString());
            if (tipo.trimmed() == QLatin1String("S")) {
                importacao.PMostraProgresso(false);
                TMessageUtil::MostrarAlerta(QStringLiteral(
                    "Operação será cancelada, pois o Estoque em trânsito importado contém itens de serviço \re o tipo "
                    "de operação utilizado não é para serviços,"));
                // Cancels the whole header entry and not just the import, so the user starts over
                // with another operation.
                m_.Quadro().BtCancelCabClick();
                return false;
            }
        }

    const QString filial = sessaoAtual::codigoFilial();
    const QString cliente = texto("CodCliente");
    try {
        cn->ExecutarEmTransacao([&] {
            TPedidoc cab = cabecalhoImportadoDigEmNf(m_);
            cab.SetTipopedidoimportado(QStringLiteral("99"));
            // The second seller is stored only when the header rules ask for one; otherwise it is
            // left unset.
            if (m_.GravacaoCab().PedeSegundoVendedor())
                cab.SetCodvendedor2(texto("CodVendedor2"));
            cab.SetCodtvenda(texto("TipoVenda"));
            cab.SetComissao(numero("Comissao"));
            cab.SetCodtranspt(texto("CodTranspt"));
            // The field on the form only decides whether there are observations; the text comes
            // from the stored list. value() returns an empty string for a missing position, so a
            // list shorter than three is accepted.
            if (!texto("Observacao").isEmpty()) {
                cab.SetObservacao1(m_.GravacaoCab().Observacoes().value(0));
                cab.SetObservacao2(m_.GravacaoCab().Observacoes().value(1));
                cab.SetObservacao3(m_.GravacaoCab().Observacoes().value(2));
            }
            cabecalho::soltarVinculos(cab);
            TPedidocDaoImpl(cn).InserePedido(cab);
            // Needs the number of the order just inserted, and runs in the same transaction so
            // that order and link are kept or lost together.
            TPedidocDaoImpl(cn).GravaTransferenciaEstoque(filial, kTipo51, cab.GetCodpedido(), Selecao.Documento);
            m_.PedidoC() = cab;
            // The lines are on the header by now; emptying them keeps them from carrying over to
            // the next document.
            m_.GravacaoCab().DefinirObservacoes(QStringList(3));
            {
                TSQLQuery log(cn);
                // The key is joined without separators: branch 01, order 000123, client 00045 and
                // seller 007 give 015100012300045V007.
                PGravaMovLogDbx(QStringLiteral("PedidoC"),
                                filial + kTipo51 + cab.GetCodpedido() + cliente + QStringLiteral("V")
                                    + cab.GetCodvendedor(),
                                QStringLiteral("I"), log, QString());
            }
            importacao.PAvancaProgresso(10);
            m_.Quadro().DefinirOpcaoItem(QStringLiteral("I"));

            const QString pedido = cab.GetCodpedido();
            // Raised only for rows that become items, so skipped duplicates leave no gaps: rows A,
            // A, B are numbered 1 for A and 2 for B.
            int idItem = 0;
            for (const QVariantHash& l : linhas) {
                const QString codProd = l.value(QStringLiteral("CODPROD")).toString().trimmed();
                const QString grade = l.value(QStringLiteral("CODGRADE")).toString().trimmed();
                // A product and grade already on the order is not repeated.
                if (m_.GravacaoCab().FMontaSqlPedidoI(filial, kTipo51, CodPedido(pedido), CodCliente(cliente),
                                                      CodProd(codProd), CodGrade(grade), nullptr))
                    continue;
                // The product comes first because its GRADE column is read a few lines below.
                m_.Itens().DefinirProduto(TProdutoDaoImpl(cn).ColunasDoProduto(codProd));
                const double quantidade = l.value(QStringLiteral("QUANTIDADE")).toDouble();
                v.DefinirTexto(QStringLiteral("CodProd"), codProd);
                // The form receives the cost stored on the transfer row, while the item itself is
                // built further down with the branch's cost.
                v.DefinirTexto(QStringLiteral("PrecoNf"),
                               formatoBR::numero(l.value(QStringLiteral("PRECOCUSTO")).toDouble(), 2));
                v.DefinirTexto(QStringLiteral("Quantidade"), formatoBR::numero(quantidade, 3));
                const int tipoGrade = m_.Itens().Produto().value(QStringLiteral("GRADE")).toInt();
                // Only grade types 1 and 3 keep the row's grade, cut to four characters: 010203
                // becomes 0102. Any other type, or a blank grade, becomes 0000.
                m_.Itens().DefinirGradeAtual(
                    (tipoGrade == 1 || tipoGrade == 3) && !grade.isEmpty() ? grade.left(4) : QStringLiteral("0000"));
                // The tax routines have to finish before the item is built, because the PIS,
                // COFINS and CSOSN values are then read from the form.
                m_.ImpostosItem().PCarregaTributacaoItem(QStringLiteral("I"));
                m_.ImpostosItem().PSugereCFOPItem(texto("CT"), m_.CdOperc() ? m_.CdOperc()->GetNop() : QString(),
                                                  m_.CdOperc() ? m_.CdOperc()->GetNop2() : QString());
                // The cost is looked up with the full grade, not the four-character cut, and a
                // blank grade is searched as 0000. If there is no record the item gets a cost of
                // 0.
                const auto custo = TCompprodDaoImpl(cn).RetornaCompprod(
                    codProd, filial, grade.isEmpty() ? QStringLiteral("0000") : grade);
                m_.ImpostosItem().PAplicaMpDoBem();
                ++idItem;
                TImportacaoDigEmNf::TItemImportado d = importacao.FItemImportadoDoPainel(
                    codProd, grade, quantidade, custo ? custo->GetPrecocusto() : 0, 0, idItem);
                d.CSTPis = texto("CSTPis");
                d.AliqPis = numero("AliqPis");
                d.CSTCofins = texto("CSTCofins");
                d.AliqCofins = numero("AliqCofins");
                d.CodCsosn = texto("CodCsosn");
                d.ImportaCFOPOrcPDV = QStringLiteral("N");
                d.CodCidadeServPrest = m_.GravacaoCab().CodCidadeFilial();
                importacao.PAdicionaItemImportado(d);
                {
                    TSQLQuery log(cn);
                    PGravaMovLogDbx(QStringLiteral("PedidoI"),
                                    filial + kTipo51 + pedido + cliente + codProd + grade + QString::number(idItem),
                                    QStringLiteral("I"), log, QString());
                }
                // Clears the current item so that the next row does not start from this one.
                m_.VendaNF().DefinirItemAtual(nullptr);
                importacao.PAvancaProgresso(35);
            }
        });
    } catch (const std::exception& e) {
        // The transaction did not complete, so the header and items in memory are dropped too
        // before the entry is cancelled.
        m_.PedidoC().reset();
        m_.PedidoI().clear();
        importacao.PMostraProgresso(false);
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a importação do Estoque em Trânsito:\r")
                                    + MensagemDe(e));
        m_.Quadro().BtCancelCabClick();
        return false;
    }
    importacao.PMostraProgresso(false);

    // Done after the transaction, with the client code read before it. Without a returned number
    // the form does not move on, yet the import still counts as done.
    const QString pedido = importacao.PMostraDocumentoImportado(cliente);
    if (!pedido.isEmpty())
        m_.Quadro().BtDownClick();
    return true;
}
