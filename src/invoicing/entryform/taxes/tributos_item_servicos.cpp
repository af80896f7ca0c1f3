// Service items: ISS rate, NFS-e activity, CFPS and CNAE codes, and the
// municipality where the services are rendered (document and item).

#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/taxes/consultas_tributos_item.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/servicos/servico_codatividade.h"
#include "model/pedidos/parceiros/cidades_bo.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

namespace tributosServicos {

// Checks and fills the service fields of an item: ISS rate, CFPS, CNAE and the place where the
// service is rendered. The state lives in the form's controls, read and written by name through
// texto, numero and definir, and in the current sale, its current item and the header's
// municipality. The place of service is settled first, because FValidaAtividadeNFSe looks up the
// ISS data by product, branch and that city. Validators return true both for valid data and for a
// rule that does not apply, so true is no proof that a field was filled.
const QString kAliqISS = QStringLiteral("AliqISS");
const QString kCFPS = QStringLiteral("edtCFPS");
const QString kCNAE = QStringLiteral("edtCodCNAE");
// The IBGE code of the Federal District's municipality (Brasília).
const QString kBrasilia = QStringLiteral("5300108");

// The view hands over check box states as text, and only an exact "S" counts as ticked. An empty
// text therefore reads as unticked.
bool marcado(IVisaoDigEmNf& V, const char* Caixa)
{
    return V.Texto(QLatin1String(Caixa)) == QLatin1String("S");
}

}  // namespace tributosServicos

using namespace tributosServicos;

// --- ISS, activity, CFPS, CNAE ------------------------------------------------------

bool TTributosItemDigEmNf::FValidaAtividadeNFSe()
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc* op = operacao();
    // Without an operation, with a type other than "1" or on a document that issues no NFS-e there
    // is nothing to check, and the item passes.
    if (!op || op->GetTpoperacao() != QLatin1String("1") || !m_.GravacaoCab().EmiteNFSe())
        return true;
    const TCliente* c = cliente();
    const QString retemIss = c ? c->GetRetemiss().trimmed() : QString();
    // The city of the branch register wins; the header's copy is used only when the branch is not
    // found.
    const QString empresa = sessaoAtual::codigoFilial();
    const auto filial = TFiliaisDao(m_.Conexao()).Busca(empresa);
    const QString cidadeFilial =
        filial ? filial->GetCodcidade().trimmed() : m_.GravacaoCab().CodCidadeFilial().trimmed();
    // A branch in Brasília leaves here before any activity or rate is looked up, unless the
    // customer withholds ISS. The branch's own city code has to be translated through the city
    // register first, because kBrasilia is an IBGE code.
    if (retemIss != QLatin1String("S")) {
        const auto cidade = TCidadesDao(m_.Conexao()).Busca(cidadeFilial);
        if (cidade && cidade->GetCodmunicipio().trimmed() == kBrasilia)
            return true;
    }
    // Setting 1 skips the check for every customer, setting 2 only when the withholding flag is
    // exactly "N". With setting 2 and a blank flag, or no customer at all, the check goes on.
    const auto paranfse = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfse();
    const int prefeituraDefine = paranfse ? paranfse->GetALIQISSPREFEITURA() : 0;
    if (prefeituraDefine == 1 || (prefeituraDefine == 2 && retemIss == QLatin1String("N")))
        return true;

    const QString codProd = texto(QStringLiteral("CodProd")).trimmed();
    const bool mesmoMunicipio = marcado(v, "chkTodosServMesmoMunic");
    const QString cidadeCab =
        m_.GravacaoCab().MunicipioNFSeCab() ? m_.GravacaoCab().MunicipioNFSeCab()->GetCodcidade().trimmed() : QString();
    // The header's municipality takes precedence. The item's own place of service counts only
    // while the same-municipality box is unticked. In the remaining cases the city stays empty and
    // the query receives it that way.
    QString cidade;
    if (!cidadeCab.isEmpty())
        cidade = cidadeCab;
    else if (!mesmoMunicipio && m_.VendaNF().ItemAtual())
        cidade = m_.VendaNF().ItemAtual()->GetCodCidadeServPrest().trimmed();
    TListaServicosNfe servico;
    consultasTributarias::PRetornaDadosISS(m_.Conexao(), codProd, empresa, cidade, servico);
    // Without an activity code there is no registered rate to compare with, so the item is refused
    // here. The code is trimmed first, so one made of blanks counts as missing.
    if (servico.CodigoAtividade.trimmed().isEmpty())
        return recusa(cidadeCab.isEmpty()
                          ? QStringLiteral("Não existe nenhuma \"Atividade de NFS-e\" relacionada ao serviço para o "
                                           "município da filial logada.")
                          : QStringLiteral("Não existe nenhuma \"Atividade de NFS-e\" relacionada ao serviço para o "
                                           "município configurado."),
                      QString());

    // With one municipality for the whole document, its services must also share one activity. The
    // new item is compared with the activity found for the order's services in the header's city,
    // or in the branch's city if the header has none. When the query finds none there is nothing
    // to differ from, and the item goes on.
    if (mesmoMunicipio) {
        const auto atividade = TConsultasTributosItem(m_.Conexao())
                                   .AtividadeDosServicosDoPedido(empresa, texto(QStringLiteral("CodPedido")).trimmed(),
                                                                 cidadeCab.isEmpty() ? cidadeFilial : cidadeCab);
        if (atividade && *atividade != servico.CodigoAtividade.trimmed())
            return recusa(QStringLiteral("A \"Atividade de NFS-e\" relacionada ao serviço difere dos já inseridos."),
                          QString());
    }

    // Both rates are brought to two decimals before the exact comparisons below. Without this, a
    // typed 5.001 would count as different from a registered 5.00.
    const double digitada = FArredondaFormato(2, numero(kAliqISS));
    const double daAtividade = FArredondaFormato(2, servico.AliquotaISS);
    // Exemption is handled before the zero-rate refusal, which would otherwise reject the very
    // zero written here. The warning appears only when a positive rate is about to be lost.
    if (servico.Isento) {
        if (digitada > 0)
            TMessageUtil::MostrarAlerta(QStringLiteral("A \"Alíquota de ISS\" do serviço está marcada como ISENTO no "
                                                       "cadastro da \"Atividade NFS-e\".\rSeu valor será zerado."));
        definir(kAliqISS, 0.0);
        return true;
    }
    // Only a zero on both sides is refused. If the activity has no rate but 3.00 was typed, the
    // typed rate stands, because the comparison below needs a registered rate above zero.
    if (daAtividade == 0 && digitada == 0)
        return recusa(QStringLiteral("A aliquota de ISS do serviço deve ser maior que zero."), QString());
    if (daAtividade > 0 && daAtividade != digitada) {
        const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
        const bool somenteRetido = paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S");
        const bool permite = FPermiteAlterarISS();
        // The registered rate replaces the typed one only if the operation is not ISS exempt, ISS
        // is not restricted to withheld cases, and either Prefeitura is 0 or changes are not
        // permitted. With 5.00 registered and 3.00 typed, a user without permission gets 5.00.
        // With permission and a Prefeitura other than 0, the 3.00 stays.
        if (op->GetIsencaoiss() != QLatin1String("S") && !somenteRetido && (FParanfsePrefeituraZero() || !permite)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A \"Alíquota de ISS\" do serviço difere da alíquota da "
                                                       "\"Atividade NFS-e\" que é de ")
                                        + formatoBR::numero(daAtividade, 2, false)
                                        + QStringLiteral("%.\rO valor da alíquota será alterado."));
            definir(kAliqISS, daAtividade);
            // The rate is replaced even in a disabled field; only the focus depends on the field
            // being enabled.
            if (v.Habilitado(kAliqISS))
                v.Focar(kAliqISS);
            return true;
        }
        // The typed rate is kept here and the message only informs. When changes are not permitted
        // but an exemption led here, the difference passes silently.
        if (permite)
            TMessageUtil::MostrarInformacao(QStringLiteral("A alíquota de ISS do serviço será alterada."));
    }
    return true;
}

// Works from correction through exemptions to refusal: a negative rate is reset, several settings
// accept a zero, and only the last test returns false.
bool TTributosItemDigEmNf::FValidaAliquotaISS()
{
    IVisaoDigEmNf& v = m_.Visao();
    // This test stands before the exemptions, so a negative rate is reset for exempt operations
    // too.
    if (numero(kAliqISS) < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O percentual não pode ser negativo."));
        definir(kAliqISS, 0.0);
        v.Focar(kAliqISS);
        return true;
    }
    const TCdoperc* op = operacao();
    // For these orders and operations a zero rate is legitimate, so they leave before the
    // positive-rate rule.
    if ((m_.PedidoC() && m_.PedidoC()->GetTipopedidoimportado() == QLatin1String("56"))
        || (op && op->GetIsencaoiss() == QLatin1String("S")))
        return true;
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    // When ISS is shown only if withheld, a rate is demanded only if the branch generates the
    // withholding and the customer withholds. If either is missing, or the branch is not found,
    // zero is accepted.
    if (paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S")) {
        const auto filial = TFiliaisDao(m_.Conexao()).Busca(sessaoAtual::codigoFilial());
        const TCliente* c = cliente();
        if (!(filial && filial->GetGeraRetencaoISS() == 1 && c && c->GetRetemiss() == QLatin1String("S")))
            return true;
    }
    // The positive-rate rule below is kept for documents that issue an NF-e and no NFS-e. NFS-e
    // documents have their rate compared in FValidaAtividadeNFSe.
    if (!m_.GravacaoCab().EmiteNFe() || m_.GravacaoCab().EmiteNFSe())
        return true;
    const TProduto* p = produto();
    // Negative rates were handled at the top, so only zero can be refused here, and only for
    // products of type "S".
    if (p && p->GetTipoprod() == QLatin1String("S") && numero(kAliqISS) <= 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A alíquota de ISS deve ser maior que zero."));
        if (v.Habilitado(kAliqISS))
            v.Focar(kAliqISS);
        return false;
    }
    return true;
}

// Missing parameters give false, not zero. In FValidaAtividadeNFSe the replacement of a rate then
// depends on FPermiteAlterarISS alone.
bool TTributosItemDigEmNf::FParanfsePrefeituraZero()
{
    const auto paranfse = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfse();
    return paranfse && paranfse->GetPrefeitura() == 0;
}

// Permission has to be explicit: missing parameters or any value but "S" deny it, which lets
// FValidaAtividadeNFSe overwrite a differing rate.
bool TTributosItemDigEmNf::FPermiteAlterarISS()
{
    const auto paranfse = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfse();
    return paranfse && paranfse->GetPermitealterariss() == QLatin1String("S");
}

bool TTributosItemDigEmNf::FIntegraG2KA()
{
    const auto paranfse = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfse();
    const QString ambiente = paranfse ? paranfse->GetTipoambiente().trimmed() : QString();
    // contains is a substring search, and every string contains the empty one. The isEmpty test is
    // what keeps a blank environment from counting as "1" or "2".
    return paranfse && paranfse->GetIntegg2ka() == QLatin1String("S") && !ambiente.isEmpty()
           && QStringLiteral("1,2").contains(ambiente);
}

// Decides for both PHabilitaCFPS and FValidaCFPS, so the code is demanded under the same
// conditions that show the field. The integration setting is tested first, which spares the
// product lookup where the integration is off.
bool TTributosItemDigEmNf::FExigeCFPS()
{
    try {
        if (!FIntegraG2KA())
            return false;
        QString tipo;
        // The product type comes back through the last argument. It starts empty, so a lookup that
        // leaves it untouched counts as "not a service".
        consultasTributarias::FTipoProduto(FStrZero(texto(QStringLiteral("CodProd")).trimmed(), 6), m_.Conexao(), tipo);
        if (tipo != QLatin1String("S"))
            return false;
        const auto paranfse = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfse();
        return paranfse && paranfse->GetPadrao() == 8;
    } catch (const std::exception&) {
        // A failed lookup means that CFPS is not demanded; the exception does not reach the form
        // handlers.
        return false;
    }
}

// The answer is taken once and applied to the field and its label, so the two cannot end up in
// different states.
void TTributosItemDigEmNf::PHabilitaCFPS()
{
    const bool exige = FExigeCFPS();
    for (const char* c : {"edtCFPS", "lCFPS"}) {
        m_.Visao().Mostrar(QLatin1String(c), exige);
        m_.Visao().Habilitar(QLatin1String(c), exige);
    }
}

// Passes at once when FExigeCFPS says no. Otherwise a blank code is refused before padding could
// turn it into a code of zeros.
bool TTributosItemDigEmNf::FValidaCFPS()
{
    if (!FExigeCFPS())
        return true;
    const QString codigo = texto(kCFPS).trimmed();
    if (codigo.isEmpty())
        return recusa(QStringLiteral("O código CFPS não pode ficar em branco."), kCFPS, true);
    // The three-digit form is written back before the lookup, which reads the field again. The
    // code checked is thus the one the user sees and the document keeps.
    definir(kCFPS, FStrZero(codigo, 3));
    if (TConsultasTributosItem(m_.Conexao()).ExisteCFPS(texto(kCFPS)))
        return true;
    return recusa(QStringLiteral("O código CFPS e inválido."), kCFPS, true);
}

// Both conditions must hold: the product has a service activity code on file and the NF parameters
// allow products with an ISSQN base. Missing parameters count as not allowed.
bool TTributosItemDigEmNf::FProdutoBaseISSQN(const QString& CodProd)
{
    if (!TServico_codatividadeDao(m_.Conexao()).TemCodigoAtividadePreenchido(CodProd.trimmed()))
        return false;
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    return paranf && paranf->GetPermiteprodbaseissqn() == QLatin1String("S");
}

// The CNAE code is optional: a disabled or blank field passes. Anything typed is brought to seven
// digits in the field itself and must then exist in the register.
bool TTributosItemDigEmNf::FValidaCNAE()
{
    const QString codigo = texto(kCNAE).trimmed();
    if (!m_.Visao().Habilitado(kCNAE) || codigo.isEmpty())
        return true;
    definir(kCNAE, FStrZero(codigo, 7));
    if (TConsultasTributosItem(m_.Conexao()).ExisteCNAE(texto(kCNAE)))
        return true;
    return recusa(QStringLiteral("Código CNAE não cadastrado!"), kCNAE, true);
}

// The check runs only when key code 13 was the last one pressed, and its result is dropped.
// Leaving the field in another way checks nothing here, so this handler alone does not guarantee a
// valid rate.
void TTributosItemDigEmNf::AliqISSExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        FValidaAliquotaISS();
}

void TTributosItemDigEmNf::edtCFPSExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        FValidaCFPS();
}

void TTributosItemDigEmNf::edtCodCNAEExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        FValidaCNAE();
}

// Returns whether the key is accepted: digits and the control codes 8, 13 and 27. Separators such
// as "." and "-" are turned away, since the code is stored as digits only.
bool TTributosItemDigEmNf::edtCodCNAEKeyPress(int Tecla)
{
    return (Tecla >= '0' && Tecla <= '9') || Tecla == 8 || Tecla == 13 || Tecla == 27;
}

void TTributosItemDigEmNf::PAbreListaCNAE()
{
    const QList<QPair<QString, QString>> lista = TConsultasTributosItem(m_.Conexao()).ListaCNAE();
    m_.Visao().DefinirLista(QStringLiteral("MostraCNAE"), lista);
}

// Keeps the list's selection in step with the typed code. The list is searched by the seven-digit
// form, so a typed 123 selects 0000123, and a blank field clears the selection.
void TTributosItemDigEmNf::edtCodCNAEChange()
{
    const QString codigo = texto(kCNAE).trimmed();
    definir(QStringLiteral("MostraCNAE"), codigo.isEmpty() ? QString() : FStrZero(codigo, 7));
}

// Copies the selected code into the CNAE field, whatever key was last pressed. The result is false
// after key codes 13 and 27 and true otherwise.
bool TTributosItemDigEmNf::MostraCNAEClick()
{
    const QString codigo = texto(QStringLiteral("MostraCNAE"));
    // Without a selection the typed code is kept rather than wiped.
    if (!codigo.isEmpty())
        definir(kCNAE, codigo);
    return m_.Quadro().UltimaTecla() != 27 && m_.Quadro().UltimaTecla() != 13;
}

// True only when the list was reached with key code 13 or 40 while the CNAE field is still blank.
// With a code already typed it gives false.
bool TTributosItemDigEmNf::MostraCNAEEnter()
{
    return (m_.Quadro().UltimaTecla() == 13 || m_.Quadro().UltimaTecla() == 40) && texto(kCNAE).trimmed().isEmpty();
}

// Sets the list back to the code in the CNAE field, so a selection that was never copied there
// does not stay on display.
void TTributosItemDigEmNf::MostraCNAEExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        edtCodCNAEChange();
}

// --- place of service -------------------------------------------------------------------

bool TTributosItemDigEmNf::FEmiteNFSe()
{
    // Issuing NFS-e in the header is not enough; the operation must also be of type "1". A missing
    // operation gives false.
    const TCdoperc* op = operacao();
    return m_.GravacaoCab().EmiteNFSe() && op && op->GetTpoperacao() == QLatin1String("1");
}

namespace tributosServicos {

// "City / UF" of a city of the register, or of a municipality by its IBGE
// code (a place of service may hold either).
QString cidadeUF(TSQLConnection* Conexao, const QString& CodCidade)
{
    const QString codigo = CodCidade.trimmed();
    if (codigo.isEmpty())
        return {};
    // The length tells the two kinds of code apart. Up to five characters go to the city register,
    // while a longer one such as 5300108 is looked up as a municipality.
    if (codigo.size() <= 5)
        return TCidadesBO::getInstancia()->RetornaCidadeEstado(codigo, QStringLiteral(" / "));
    const auto cidade = TCidadesDao(Conexao).CidadeEstadoDoMunicipio(codigo);
    if (!cidade)
        return {};
    return cidade->first + QStringLiteral(" / ") + cidade->second;
}

}  // namespace tributosServicos

// Disabling only locks the five controls and keeps their contents. Enabling first shows the sale's
// municipality and then, for header option "I" only, works out which controls may be used. The
// label is refreshed last in both cases because it depends on both check boxes.
void TTributosItemDigEmNf::PHabilitaTributacaoNFSe(bool Habilita)
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!Habilita) {
        for (const char* c : {"grbTributacaoNFSe", "cbxForaMunicipio", "btnMunicipio", "chkTodosServMesmoMunic",
                              "lblCidadeUF"})
            v.Habilitar(QLatin1String(c), false);
    } else {
        // Has to run before the boxes are read below: it can change cbxForaMunicipio and it
        // disables the button, which the code for option "I" then decides anew.
        PMostraMunicipioNFSe();
        if (m_.Quadro().OpcaoCab() == QLatin1String("I")) {
            // Only for a company in the DF can the user change this box; elsewhere it keeps its
            // state, ticked or not.
            v.Habilitar(QStringLiteral("chkTodosServMesmoMunic"), m_.GravacaoCab().UFEmpresa() == QLatin1String("DF"));
            if (marcado(v, "chkTodosServMesmoMunic")) {
                for (const char* c : {"grbTributacaoNFSe", "cbxForaMunicipio", "lblCidadeUF"})
                    v.Habilitar(QLatin1String(c), true);
                v.Habilitar(QStringLiteral("btnMunicipio"), marcado(v, "cbxForaMunicipio"));
            } else {
                // Without one municipality for all services the header must not hold one. Left in
                // place, it would take precedence over the item's own city in
                // FValidaAtividadeNFSe.
                m_.GravacaoCab().DefinirMunicipioNFSeCab(nullptr);
                for (const char* c : {"grbTributacaoNFSe", "cbxForaMunicipio", "btnMunicipio"})
                    v.Habilitar(QLatin1String(c), false);
                v.DefinirTexto(QStringLiteral("cbxForaMunicipio"), QStringLiteral("N"));
            }
        }
    }
    PMostraCidadeUF();
}

// The label is blank without the same-municipality box, shows the sale's municipality when the
// service is rendered outside, and the branch's city otherwise.
void TTributosItemDigEmNf::PMostraCidadeUF()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!marcado(v, "chkTodosServMesmoMunic"))
        definir(QStringLiteral("lblCidadeUF"), QString());
    else if (marcado(v, "cbxForaMunicipio"))
        PMostraMunicipioNFSe();
    else
        definir(QStringLiteral("lblCidadeUF"), cidadeUF(m_.Conexao(), m_.GravacaoCab().CodCidadeFilial()));
}

// Brings the sale's municipality to the form. Without a sale or a municipality it changes nothing,
// so the box, the label and the button keep their earlier state.
void TTributosItemDigEmNf::PMostraMunicipioNFSe()
{
    if (!m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->GetMunicipioNFSe())
        return;
    const TMunicipionfse& local = *m_.VendaNF().VendaAtual()->GetMunicipioNFSe();
    const QString cidade = local.GetCodcidade().trimmed();
    // A place counts as outside only when state and city are both filled and the city differs from
    // the branch's. A half-filled municipality is treated as the branch's own city.
    const bool fora = !local.GetUf().trimmed().isEmpty() && !cidade.isEmpty() &&
                      cidade != m_.GravacaoCab().CodCidadeFilial().trimmed();
    definir(QStringLiteral("cbxForaMunicipio"), fora ? QStringLiteral("S") : QStringLiteral("N"));
    definir(QStringLiteral("lblCidadeUF"), cidadeUF(m_.Conexao(), fora ? cidade : m_.GravacaoCab().CodCidadeFilial()));
    // The button always ends disabled here, so a caller that wants it usable must enable it
    // afterwards.
    m_.Visao().Habilitar(QStringLiteral("btnMunicipio"), false);
}

// Brings the header's and the sale's municipality together, in an order that matters. A
// municipality already in the header goes to the sale first, so for options "A" and "C" the
// reading back does not replace it with an older one.
void TTributosItemDigEmNf::PPreparaMunicipioNFSe()
{
    if (m_.VendaNF().VendaAtual() && m_.GravacaoCab().MunicipioNFSeCab())
        m_.VendaNF().VendaAtual()->SetMunicipioNFSe(m_.GravacaoCab().MunicipioNFSeCab());
    if (m_.VendaNF().VendaAtual() &&
        (m_.Quadro().OpcaoCab() == QLatin1String("A") || m_.Quadro().OpcaoCab() == QLatin1String("C")))
        m_.GravacaoCab().DefinirMunicipioNFSeCab(m_.VendaNF().VendaAtual()->GetMunicipioNFSe());
    // The sale may have had none, which would leave the header null. btnMunicipioClick
    // dereferences the pointer without a test and relies on this object.
    if (!m_.GravacaoCab().MunicipioNFSeCab())
        m_.GravacaoCab().DefinirMunicipioNFSeCab(std::make_shared<TMunicipionfse>());
}

void TTributosItemDigEmNf::btnMunicipioClick()
{
    PPreparaMunicipioNFSe();
    // This is the header's own object, not a copy: whatever is changed through it is already in
    // the header, with no later step to store it.
    TMunicipionfse& local = *m_.GravacaoCab().MunicipioNFSeCab();
    const TCliente* c = cliente();
    const bool editavel = m_.Quadro().OpcaoCab() == QLatin1String("I") || m_.Quadro().OpcaoCab() == QLatin1String("A");
    // The customer's state and city are offered as a suggestion only while the header can be
    // edited and no city was chosen. An earlier choice is not overridden by the customer's
    // address.
    if (editavel && local.GetCodcidade().trimmed().isEmpty() && c && !c->GetEstado().trimmed().isEmpty())
        TMotorDigEmNf::Dialogos().InformaMunicipioNFSe(local, c->GetEstado(), c->GetCodcidade());
    else
        TMotorDigEmNf::Dialogos().InformaMunicipioNFSe(local, QString(), QString());
    definir(QStringLiteral("lblCidadeUF"), local.GetDescricaoCidade());
    // Choosing the branch's own city is not service outside the municipality. The box is unticked
    // and the object emptied, so that later checks see no header municipality. The label was
    // written before this, because the description is cleared here too.
    if (local.GetCodcidade().trimmed() == m_.GravacaoCab().CodCidadeFilial().trimmed()) {
        definir(QStringLiteral("cbxForaMunicipio"), QStringLiteral("N"));
        local.SetUf(QString());
        local.SetCodcidade(QString());
        local.SetDescricaoCidade(QString());
    }
}

// Ticking the box blanks the label until a municipality is chosen with the button. Unticking it
// brings back the branch's city.
void TTributosItemDigEmNf::cbxForaMunicipioClick()
{
    const bool fora = marcado(m_.Visao(), "cbxForaMunicipio");
    m_.Visao().Habilitar(QStringLiteral("btnMunicipio"), fora);
    definir(QStringLiteral("lblCidadeUF"),
            fora ? QString() : cidadeUF(m_.Conexao(), m_.GravacaoCab().CodCidadeFilial()));
}

// True is passed for ticking and unticking alike, because PHabilitaTributacaoNFSe reads the box
// itself and handles both states.
void TTributosItemDigEmNf::chkTodosServMesmoMunicClick()
{
    if (FEmiteNFSe() || m_.GravacaoCab().UFEmpresa() == QLatin1String("DF"))
        PHabilitaTributacaoNFSe(true);
}

// A place of service per item is enabled only for companies in the DF; for others a call with true
// changes nothing. Disabling works for every company and also locks the button.
void TTributosItemDigEmNf::PHabilitaServPrestadoItem(bool Habilita)
{
    IVisaoDigEmNf& v = m_.Visao();
    if (Habilita && m_.GravacaoCab().UFEmpresa() == QLatin1String("DF")) {
        for (const char* c : {"grbServPrestadoItem", "chkForaMunicItem", "lblCidadeUFItem"})
            v.Habilitar(QLatin1String(c), true);
        v.Mostrar(QStringLiteral("lblCidadeUFItem"), true);
        // The reset must come before PMarcaForaMunicItem, which can only turn the box to "S" and
        // never back.
        definir(QStringLiteral("chkForaMunicItem"), QStringLiteral("N"));
        PMarcaForaMunicItem();
    } else if (!Habilita) {
        for (const char* c : {"grbServPrestadoItem", "chkForaMunicItem", "btnMunicipioItem", "lblCidadeUFItem"})
            v.Habilitar(QLatin1String(c), false);
    }
}

// Carries the sale's place of service over to the item's box. This is stricter than
// PMostraMunicipioNFSe: the state must differ as well as the city, so another place within the
// company's own state leaves the box alone.
void TTributosItemDigEmNf::PMarcaForaMunicItem()
{
    if (!m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->GetMunicipioNFSe())
        return;
    const TMunicipionfse& local = *m_.VendaNF().VendaAtual()->GetMunicipioNFSe();
    const QString uf = local.GetUf().trimmed();
    const QString cidade = local.GetCodcidade().trimmed();
    if (!uf.isEmpty() && !cidade.isEmpty() && uf != m_.GravacaoCab().UFEmpresa().trimmed() &&
        cidade != m_.GravacaoCab().CodCidadeFilial().trimmed())
        definir(QStringLiteral("chkForaMunicItem"), QStringLiteral("S"));
    m_.Visao().Habilitar(QStringLiteral("btnMunicipioItem"), false);
}

// Refreshes the item's city label and, while the outside box is unticked, also changes the item.
// Callers must therefore have the box in its final state before calling.
void TTributosItemDigEmNf::PMostraMunicipioItem()
{
    if (!m_.VendaNF().ItemAtual()) {
        definir(QStringLiteral("lblCidadeUFItem"), QString());
        return;
    }
    if (m_.GravacaoCab().UFEmpresa() != QLatin1String("DF"))
        return;
    // An unticked box means that the service is rendered at the branch, so the branch's city
    // overwrites any city chosen earlier for this item.
    if (!marcado(m_.Visao(), "chkForaMunicItem"))
        m_.VendaNF().ItemAtual()->SetCodCidadeServPrest(m_.GravacaoCab().CodCidadeFilial());
    definir(QStringLiteral("lblCidadeUFItem"),
            cidadeUF(m_.Conexao(), m_.VendaNF().ItemAtual()->GetCodCidadeServPrest()));
}

void TTributosItemDigEmNf::chkForaMunicItemClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (marcado(v, "chkForaMunicItem")) {
        // A city can be chosen only while the item is inserted or changed. The method then returns
        // without reloading the taxes, since the new city is not known until
        // btnMunicipioItemClick.
        v.Habilitar(QStringLiteral("btnMunicipioItem"),
                    m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A"));
        definir(QStringLiteral("lblCidadeUFItem"), QString());
        return;
    }
    v.Habilitar(QStringLiteral("btnMunicipioItem"), false);
    // Puts the branch's city back into the item before the taxes are loaded again.
    PMostraMunicipioItem();
    m_.ImpostosItem().PCarregaTributacaoItem(m_.Quadro().OpcaoItem());
}

void TTributosItemDigEmNf::btnMunicipioItemClick()
{
    if (m_.GravacaoCab().UFEmpresa() != QLatin1String("DF"))
        return;
    // Unlike the header's button, this one works on a temporary object. Only the city code is
    // taken over into the item afterwards.
    TMunicipionfse local;
    const bool consulta =
        m_.Quadro().OpcaoItem() == QLatin1String("A") || m_.Quadro().OpcaoItem() == QLatin1String("C");
    // For options "A" and "C" the dialog starts from the city stored in the item, with the state
    // taken from the city register. If the register does not know the city, the object stays
    // empty.
    if (consulta && m_.VendaNF().VendaAtual() && m_.VendaNF().ItemAtual() &&
        !m_.VendaNF().ItemAtual()->GetCodCidadeServPrest().trimmed().isEmpty()) {
        const auto cidade =
            TCidadesDao(m_.Conexao()).Busca(m_.VendaNF().ItemAtual()->GetCodCidadeServPrest().trimmed());
        if (cidade) {
            local.SetUf(cidade->GetEstado().trimmed());
            local.SetCodcidade(m_.VendaNF().ItemAtual()->GetCodCidadeServPrest().trimmed());
        }
    }
    const TCliente* c = cliente();
    const bool editavel =
        m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A");
    if (editavel && local.GetCodcidade().isEmpty() && c && !c->GetEstado().trimmed().isEmpty())
        TMotorDigEmNf::Dialogos().InformaMunicipioNFSe(local, c->GetEstado(), c->GetCodcidade());
    else
        TMotorDigEmNf::Dialogos().InformaMunicipioNFSe(local, QString(), QString());
    // If the dialog leaves no city, the item keeps the one it had.
    if (!local.GetCodcidade().trimmed().isEmpty() && m_.VendaNF().ItemAtual())
        m_.VendaNF().ItemAtual()->SetCodCidadeServPrest(local.GetCodcidade().trimmed());
    PMostraMunicipioItem();
    // This comes after the label refresh. Choosing the branch's own city means the service is not
    // outside after all, so the box is unticked.
    if (m_.VendaNF().ItemAtual() &&
        m_.VendaNF().ItemAtual()->GetCodCidadeServPrest().trimmed() == m_.GravacaoCab().CodCidadeFilial().trimmed())
        definir(QStringLiteral("chkForaMunicItem"), QStringLiteral("N"));
    m_.ImpostosItem().PCarregaTributacaoItem(m_.Quadro().OpcaoItem());
}

// A ticked box needs a city that is filled and differs from the branch's. Having no current item
// counts as having no city and is refused.
bool TTributosItemDigEmNf::FValidaMunicipioItem()
{
    if (!marcado(m_.Visao(), "chkForaMunicItem"))
        return true;
    const QString cidade =
        m_.VendaNF().ItemAtual() ? m_.VendaNF().ItemAtual()->GetCodCidadeServPrest().trimmed() : QString();
    if (!cidade.isEmpty() && cidade != m_.GravacaoCab().CodCidadeFilial().trimmed())
        return true;
    return recusa(QStringLiteral("Habilitada a tributação fora do município no item.\rPorém não foi informada a cidade "
                                 "onde o serviço foi prestado."),
                  QStringLiteral("btnMunicipioItem"));
}

// Asks before the municipality is fixed by saving the header or by an import; Importacao changes
// only the wording. The sole way to a false result is the user answering no.
bool TTributosItemDigEmNf::FConfirmaMunicipioServico(bool Importacao)
{
    IVisaoDigEmNf& v = m_.Visao();
    // The question matters only for a new header whose services are all rendered in the branch's
    // city. If the outside box is ticked, the user has already dealt with the place.
    if (m_.Quadro().OpcaoCab() != QLatin1String("I") || !marcado(v, "chkTodosServMesmoMunic") ||
        marcado(v, "cbxForaMunicipio"))
        return true;
    QString pergunta = Importacao ? QStringLiteral("Atenção!\r\rAo concluir a importação, o município de prestação do "
                                                   "serviço não poderá mais ser alterado!\rMunicípio: ")
                                  : QStringLiteral("Atenção!\r\rAo gravar o cabeçalho do pedido, o município de "
                                                   "prestação do serviço não poderá mais ser alterado!\rMunicípio: ");
    pergunta += texto(QStringLiteral("lblCidadeUF")) + QStringLiteral("\r\r");
    const bool df = m_.GravacaoCab().UFEmpresa() == QLatin1String("DF");
    if (df)
        pergunta += QStringLiteral("O campo 'Alíq ISS' do serviço será zerado, pois a alíquota será determinada pela "
                                   "prefeitura.\r\r");
    pergunta += QStringLiteral("Deseja continuar?");
    const TCdoperc* op = operacao();
    const QString tipo = op ? op->GetTpoperacao() : QString();
    // Asked for NFS-e operations of type "1", and in the DF for types "1" and "4" even without
    // NFS-e. A DF company with type "4" is asked, while one in another state with type "4" is not.
    if (!FEmiteNFSe() && !(df && (tipo == QLatin1String("1") || tipo == QLatin1String("4"))))
        return true;
    if (TMessageUtil::Perguntar(pergunta))
        return true;
    // The focus goes to the box that lets the user declare another municipality, the one thing
    // that would change the answer.
    v.Focar(QStringLiteral("cbxForaMunicipio"));
    return false;
}
