// Item data beside the taxes: the additional quantity, the tax partner,
// vehicle data and the delivery place, the FCI code and the customer's
// purchase order.

#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <typeinfo>

namespace tributosDados {

const QString kQtdAdic = QStringLiteral("edtQtdAdic");
const QString kCodFCI = QStringLiteral("EdtCodFCI");
// PMostraPedidoCompra spells these two control names out again together with their labels, so a
// rename has to reach both places.
const QString kPedidoCompra = QStringLiteral("EdPedidoCompra");
const QString kLinhaPedidoCompra = QStringLiteral("EdLinhaPedidoCompra");

// The controls the FCI group keeps disabled while it is open.
const char* const kBloqueadosPeloFCI[] = {
    "BtFatCab", "BtUp",      "BtDown",     "BtOkItem",  "BtCancelItem", "Quantidade", "AliqIpi",
    "AliqIcm",  "CT",        "CSTPis",     "PrecoNf",   "ValorIPI",     "BaseIcm",    "AliqPis",
    "DescVlr",  "DescPerc",  "edtCstIpi",  "CFOPItens", "CSTCofins",    "AliqCofins", "btnTrocas",
    "BtEtqVol", "btPedVend", "BtModNF",    "BtSair",    "btnStatusNfe"};

QString nomeDaClasse(const std::exception& E)
{
    // Errors of the program's own Exception family get one fixed name; for others the text of
    // typeid is implementation-defined and serves only for display.
    return dynamic_cast<const Exception*>(&E) ? QStringLiteral("Exception") : QString::fromLatin1(typeid(E).name());
}

// A code the FCI field may keep: 36 characters, no blank, letters A to F.
QString recusaFCI(const QString& Codigo)
{
    // The result is the refusal text to show; an empty result means the code is accepted.
    const QString exemplo = QStringLiteral("\rExemplo de código FCI: B01F70AF-10BF-4B1F-848C-65FF57F616FE");
    // The length is taken without outer blanks but the blank test sees the whole text, so a
    // half-filled mask is refused even when its length is 36. The 36 are 32 characters and 4
    // hyphens.
    if (Codigo.trimmed().size() != 36 || Codigo.contains(QLatin1Char(' ')))
        return QStringLiteral("O código de Ficha de Conteúdo de Importação deverá ter 36 caracteres, sendo apenas letras "
                              "maiúsculas de \"A\" a \"F\", números e hífens (apenas nas 9°, 14°, 19° e 24º posições "
                              "obrigatoriamente). ")
               + exemplo;
    // Reached only with the right length, so a 36-character code holding a "G" gets this more
    // precise message.
    for (const QChar c : Codigo)
        if (c >= QLatin1Char('G') && c <= QLatin1Char('Z'))
            return QStringLiteral("O código de FCI aceita apenas letras maiúsculas de \"A\" a \"F\". ") + exemplo;
    return {};
}

}  // namespace tributosDados

using namespace tributosDados;

// --- additional quantity and tax partner ------------------------------------------

bool TTributosItemDigEmNf::FValidaQuantidadeAdicional()
{
    // Checks the product of the item on the panel; the overload lets a caller pass a product it
    // already has.
    return FValidaQuantidadeAdicional(produto());
}

bool TTributosItemDigEmNf::FValidaQuantidadeAdicional(const TProduto* p)
{
    // The quantity is demanded only when the product asks for it and the sales parameters switch
    // the feature on. A missing product or missing parameters accept the item.
    if (!p || p->GetSolicita_Quantidade_Adicional() != 1)
        return true;
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    if (!paratlm || paratlm->GetUtiliza_Quantidade_Adicional() < 1)
        return true;
    QString tipo = m_.Cabecalho().TpOperacaoAtual();
    // The header may not have its operation type yet; the operation row then supplies it. If both
    // are empty, the item is accepted.
    if (tipo.isEmpty() && operacao())
        tipo = operacao()->GetTpoperacao();
    // The list is split so that the type must equal a whole entry; a text such as "2;3" does not
    // match.
    if (tipo.isEmpty() || !QStringLiteral("2;3;4;B").split(QLatin1Char(';')).contains(tipo))
        return true;
    const double quantidade = numero(kQtdAdic);
    if (quantidade <= 0)
        return recusa(QStringLiteral("A quantidade adicional deve ser maior que zero."), kQtdAdic, true);
    // The margin keeps binary rounding of 9999.99 from being refused: 9999.99 leaves about 0 and
    // passes, 10000 leaves 0.01 and is refused.
    if (quantidade - 9999.99 > 0.001)
        return recusa(QStringLiteral("A quantidade adicional não pode ser maior que 9.999,99."), kQtdAdic, true);
    return true;
}

void TTributosItemDigEmNf::edtQtdAdicExit()
{
    // 13 is Enter. Leaving the field in another way skips the check, and its answer is not used
    // here.
    if (m_.Quadro().UltimaTecla() == 13)
        FValidaQuantidadeAdicional();
}

// The request to the outside tax-data service belongs to its own client,
// which is not part of the program yet: an installation that uses the
// partner is told so, and the item keeps its taxes.
void TTributosItemDigEmNf::PConsultaParceiroTributario()
{
    // Cleared before the partner test, so the item loses the mark even in an installation that has
    // no tax partner.
    if (m_.VendaNF().ItemAtual())
        m_.VendaNF().ItemAtual()->SetTributacaoAtualizada(false);
    if (!TParceiroTributarioBO::getInstancia(m_.Conexao())->UtilizaParceiroTributario())
        return;
    registroDetalhe::naoImplementada();
}

// --- vehicles and delivery place -----------------------------------------------------

bool TTributosItemDigEmNf::FProdutoEmiteNFVeiculo(const QString& CodGrupo)
{
    auto* parametros = TParametrosBO::getInstancia(m_.Conexao());
    if (parametros->RetornaParaDiv(QStringLiteral("EMITENFVEICULO"))->GetCampoInteger() != 1)
        return false;
    const QString grupo = CodGrupo.trimmed();
    // An empty group has to be turned away first: every text contains the empty text, so it would
    // otherwise count as a vehicle group.
    return !grupo.isEmpty()
           && parametros->RetornaParaDiv(QStringLiteral("EMITENFVEICULOGRUPO"))->GetCampoString().contains(grupo);
}

void TTributosItemDigEmNf::PHabilitaDadosVeiculo(bool Habilita)
{
    const QString tipo = m_.Cabecalho().TpOperacaoAtual();
    // The caller's wish is not enough: for operation types other than "2" and "3" the button is
    // disabled and hidden even when Habilita is true.
    const bool habilitar = (tipo == QLatin1String("2") || tipo == QLatin1String("3")) && Habilita;
    m_.Visao().Habilitar(QStringLiteral("btnDadosVeiculo"), habilitar);
    m_.Visao().Mostrar(QStringLiteral("btnDadosVeiculo"), habilitar);
}

void TTributosItemDigEmNf::btnDadosVeiculoClick()
{
    PInformaDadosVeiculo(texto(QStringLiteral("CodProd")).trimmed(), texto(QStringLiteral("MostraProduto")));
}

void TTributosItemDigEmNf::PInformaDadosVeiculo(const QString& CodProd, const QString& Descricao)
{
    if (!m_.VendaNF().ItemAtual())
        return;
    // The dialog works on a copy, or on a new object when the item has no vehicle yet, so
    // cancelling leaves the item's data as it was.
    auto veiculo = m_.VendaNF().ItemAtual()->GetPedidoiVeiculo()
                       ? std::make_shared<TPedidoiVeiculo>(*m_.VendaNF().ItemAtual()->GetPedidoiVeiculo())
                       : std::make_shared<TPedidoiVeiculo>();
    // Outside inserting and altering an item the vehicle data can be looked at but not changed.
    const bool editavel =
        m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A");
    // The dialog comes first in the condition so that it also opens for display; editavel then
    // keeps its answer from reaching the item. Nothing goes to the database until
    // FGravaDadosVeiculo runs.
    if (TMotorDigEmNf::Dialogos().InformaDadosVeiculo(*veiculo, CodProd, Descricao, editavel) && editavel)
        m_.VendaNF().ItemAtual()->SetPedidoiVeiculo(std::move(veiculo));
}

bool TTributosItemDigEmNf::FGravaDadosVeiculo(int IdItem, const QString& CodPedido, const QString& CodProd,
                                              const QString& CodGrade, const QString& Modo)
{
    const auto veiculo = m_.VendaNF().ItemAtual() ? m_.VendaNF().ItemAtual()->GetPedidoiVeiculo() : nullptr;
    // False here means there was nothing to save: no item, no vehicle on it, or a blank order or
    // product code. It is not an error and raises nothing.
    if (!veiculo || CodPedido.trimmed().isEmpty() || CodProd.trimmed().isEmpty())
        return false;
    try {
        // The key is taken from the session branch, the fixed order type "51" and the arguments,
        // replacing whatever the vehicle carried. This must come before the DAO calls, which all
        // work from these fields.
        veiculo->SetCodEmpresa(sessaoAtual::codigoFilial());
        veiculo->SetTipoPedido(QStringLiteral("51"));
        veiculo->SetCodPedido(CodPedido);
        veiculo->SetCodProd(CodProd);
        veiculo->SetCodGrade(CodGrade);
        veiculo->SetId_Item(IdItem);
        TPedidoiVeiculoDAO dao(m_.Conexao());
        if (Modo == QLatin1String("I"))
            return dao.Inserir(*veiculo);
        // The condition uses the key just filled in, so the row looked for is the one under the
        // new key. A changed product or grid does not lead to the row saved under the old one.
        if (Modo == QLatin1String("A"))
            return dao.Atualizar(*veiculo,
                                 TCondicaoSQL(QStringLiteral("CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
                                                             "AND CODPROD = :R AND CODGRADE = :G AND ID_ITEM = :I"),
                                              {{QStringLiteral("E"), veiculo->GetCodEmpresa()},
                                               {QStringLiteral("T"), veiculo->GetTipoPedido()},
                                               {QStringLiteral("P"), veiculo->GetCodPedido()},
                                               {QStringLiteral("R"), veiculo->GetCodProd()},
                                               {QStringLiteral("G"), veiculo->GetCodGrade()},
                                               {QStringLiteral("I"), veiculo->GetId_Item()}}));
        if (Modo == QLatin1String("E"))
            return dao.Excluir(*veiculo);
        // An unknown mode writes nothing and answers false.
        return false;
    } catch (const std::exception& e) {
        // Database errors leave as one Exception type with the original message and class name
        // appended, so a caller needs to catch just that type.
        throw Exception(QStringLiteral("Houve um erro ao gravar os dados do veículo.\r") + MensagemDe(e)
                        + QStringLiteral("\r") + nomeDaClasse(e));
    }
}

bool TTributosItemDigEmNf::FExcluiDadosVeiculo(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    // A blank order code is turned away before any delete is sent.
    if (CodPedido.trimmed().isEmpty())
        return false;
    try {
        TPedidoiVeiculoDAO(m_.Conexao()).ExcluirDoPedido(CodEmpresa, TipoPedido, CodPedido.trimmed());
        // True means that the delete raised no error; whether any row was removed is not looked
        // at.
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao excluir os dados do veículo.\r") + MensagemDe(e)
                        + QStringLiteral("\r") + nomeDaClasse(e));
    }
}

bool TTributosItemDigEmNf::FVeiculoVendaDireta()
{
    if (!m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->vItens)
        return false;
    // One item whose vehicle has operation type "2" is enough; items without a vehicle are passed
    // over.
    for (const auto& item : m_.VendaNF().VendaAtual()->vItens->Itens())
        if (item && item->GetPedidoiVeiculo() && item->GetPedidoiVeiculo()->GetTipoOperacao().trimmed() == QLatin1String("2"))
            return true;
    return false;
}

void TTributosItemDigEmNf::btnLocalEntregaClick()
{
    const auto& local = m_.Importacao().LocalEntrega();
    // The state is kept by the header and the rest of the address by the import object, so the
    // dialog's data is gathered from two owners and given back to both.
    IDialogosDigEmNf::TLocalEntregaDialogo dados{local.Cep,         local.Endereco, local.Numero,
                                                 local.Complemento, local.Bairro,   m_.Cabecalho().UFLocalEntrega(),
                                                 local.CodCidade};
    if (TMotorDigEmNf::Dialogos().DefineLocalEntrega(texto(QStringLiteral("CodCliente")).trimmed(), dados)) {
        m_.Importacao().DefinirLocalEntrega(
            {dados.Cep, dados.Endereco, dados.Numero, dados.Complemento, dados.Bairro, dados.CodCidade});
        m_.Cabecalho().DefinirUFLocalEntrega(dados.Estado);
    }
    // Runs after both owners are updated, so the customer check sees the new place. It also runs
    // when the dialog was cancelled.
    m_.Cabecalho().CodClienteExit2(QStringLiteral("btnLocalEntrega"));
}

// --- FCI code ---------------------------------------------------------------------------

QString TTributosItemDigEmNf::FCIVazio()
{
    // The empty mask: blanks in groups of 8, 4, 4, 4 and 12 with four hyphens between them, 36
    // characters like a full code.
    return QStringLiteral("        -    -    -    -            ");
}

void TTributosItemDigEmNf::BtFCIClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (m_.Quadro().OpcaoItem() == QLatin1String("A")) {
        // The field's mask literals alone are no code.
        const QString digitado =
            QString(texto(kCodFCI)).remove(QLatin1Char('-')).trimmed().isEmpty() ? QString() : texto(kCodFCI);
        // An altered item may have a code already saved for its product in this order; a new item
        // has none to look up.
        const QString guardado = TPedidoiDaoImpl(m_.Conexao())
                                     .CodigoFciDoProduto(sessaoAtual::codigoFilial(),
                                                         texto(QStringLiteral("CodPedido")).trimmed(),
                                                         texto(QStringLiteral("CodProd")).trimmed());
        // A code typed on the panel wins over the saved one, which fills the field only when it is
        // blank.
        if (digitado.isEmpty() && !guardado.isEmpty())
            definir(kCodFCI, guardado);
    }
    // The group is enabled and shown before it takes the focus, and the focus has moved there
    // before the other controls are disabled. fecharFCI is the counterpart that enables them
    // again.
    v.Habilitar(QStringLiteral("GbFCI"), true);
    v.Mostrar(QStringLiteral("GbFCI"), true);
    v.Focar(kCodFCI);
    for (const char* c : kBloqueadosPeloFCI)
        v.Habilitar(QLatin1String(c), false);
}

void TTributosItemDigEmNf::fecharFCI()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.Mostrar(QStringLiteral("GbFCI"), false);
    // The whole list is enabled; what each control was before the group opened is not remembered.
    for (const char* c : kBloqueadosPeloFCI)
        v.Habilitar(QLatin1String(c), true);
    // Tested after the loop, because BtOkItem is itself on the list and was disabled until then.
    if (v.Habilitado(QStringLiteral("BtOkItem")))
        v.Focar(QStringLiteral("BtOkItem"));
}

void TTributosItemDigEmNf::BtOkFCIClick()
{
    const QString codigo = texto(kCodFCI);
    // An empty field is accepted, which is how an item is left without an FCI code.
    if (!codigo.isEmpty()) {
        const QString motivo = recusaFCI(codigo);
        if (!motivo.isEmpty()) {
            TMessageUtil::MostrarAlerta(motivo);
            // The group stays open and the listed controls stay disabled until the code is
            // corrected or the user leaves.
            return;
        }
    }
    fecharFCI();
}

void TTributosItemDigEmNf::BtSairFCIClick()
{
    // Leaving never argues about the code: one that would be refused is erased, while an
    // acceptable one stays in the field although it was not confirmed.
    if (!texto(kCodFCI).trimmed().isEmpty() && !recusaFCI(texto(kCodFCI)).isEmpty())
        definir(kCodFCI, QString());
    fecharFCI();
}

void TTributosItemDigEmNf::EdtCodFCIExit()
{
    // Enter only moves to the OK button; the code is examined when that button is clicked.
    if (m_.Quadro().UltimaTecla() == 13)
        m_.Visao().Focar(QStringLiteral("BtOkFCI"));
}

// --- the customer's purchase order ---------------------------------------------------------

bool TTributosItemDigEmNf::FUsaPedidoCompra()
{
    const auto paranfe = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfe(sessaoAtual::codigoFilial());
    // A branch without NF-e parameters does not use purchase orders.
    return paranfe && paranfe->GetUsarpedidocompra() == QLatin1String("S");
}

void TTributosItemDigEmNf::PMostraPedidoCompra()
{
    // The visibility set here also decides the checks below: both exit methods accept at once when
    // their field is hidden.
    const bool mostra = m_.GravacaoCab().EmiteNFe() && FUsaPedidoCompra();
    for (const char* c : {"EdPedidoCompra", "LbPedidoCompra", "EdLinhaPedidoCompra", "LbLinhaPedidoCompra"})
        m_.Visao().Mostrar(QLatin1String(c), mostra);
}

bool TTributosItemDigEmNf::CodPedidoCompraExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!v.Visivel(kPedidoCompra))
        return true;
    QString numero = texto(kPedidoCompra);
    // Inner blanks go as well, so "AB 12" becomes "AB12". The cleaned text is put back even when
    // the checks below do not apply.
    numero.remove(QLatin1Char(' '));
    definir(kPedidoCompra, numero);
    const QString codPedido = texto(QStringLiteral("CodPedido")).trimmed();
    // Without an order row or code there are no saved items to compare with.
    if (!m_.PedidoC() || codPedido.isEmpty())
        return true;
    // Refused only when a saved item carries a purchase-order line and the header number is empty;
    // either one alone is accepted.
    if (!TPedidoiDaoImpl(m_.Conexao()).TemLinhaPedidoCompra(sessaoAtual::codigoFilial(), codPedido)
        || !numero.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Pedido de compra deve ser informado, pois foi informado linha de pedido compra nos itens."));
    // A disabled field cannot take the focus, but the refusal stands all the same.
    if (v.Habilitado(kPedidoCompra))
        v.Focar(kPedidoCompra);
    return false;
}

bool TTributosItemDigEmNf::LinhaPedidoCompraExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!v.Visivel(kLinhaPedidoCompra))
        return true;
    // A line of "0" counts as not filled in.
    const bool linha = !texto(kLinhaPedidoCompra).trimmed().isEmpty() && numero(kLinhaPedidoCompra) != 0;
    if (texto(kPedidoCompra).trimmed().isEmpty()) {
        if (!linha)
            return true;
        TMessageUtil::MostrarAlerta(QStringLiteral("Pedido de compra no cabeçalho deve ser preenchido para que se possa "
                                                   "informar uma linha no item do pedido."));
        // The line is erased because it cannot stand without a header number; a second exit then
        // finds both blank and passes.
        definir(kLinhaPedidoCompra, QString());
        return false;
    }
    if (linha)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "Linha de pedido compra deve ser informada , pois foi informado linha de pedido compra nos itens."));
    if (v.Habilitado(kLinhaPedidoCompra))
        v.Focar(kLinhaPedidoCompra);
    return false;
}

void TTributosItemDigEmNf::EdPedidoCompraExit()
{
    // The check runs on Enter alone and its answer is dropped, so code that must stop on a refusal
    // has to call CodPedidoCompraExit2 itself.
    if (m_.Quadro().UltimaTecla() == 13)
        CodPedidoCompraExit2();
}

void TTributosItemDigEmNf::EdLinhaPedidoCompraExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        LinhaPedidoCompraExit2();
}

bool TTributosItemDigEmNf::EdPedidoCompraKeyPress(QChar Tecla)
{
    // Character 8 is Backspace. Only unaccented letters and digits pass, so blanks, hyphens and
    // accented letters cannot be typed.
    return Tecla == QChar(8) || (Tecla >= QLatin1Char('A') && Tecla <= QLatin1Char('Z'))
           || (Tecla >= QLatin1Char('a') && Tecla <= QLatin1Char('z')) || (Tecla >= QLatin1Char('0') && Tecla <= QLatin1Char('9'));
}

bool TTributosItemDigEmNf::EdLinhaPedidoCompraKeyPress(QChar Tecla)
{
    // Without a sign or decimal separator, only whole, non-negative numbers can be typed, which
    // suits the comparison with zero in LinhaPedidoCompraExit2.
    return Tecla == QChar(8) || (Tecla >= QLatin1Char('0') && Tecla <= QLatin1Char('9'));
}
