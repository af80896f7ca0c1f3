/*
 * Deals with the origin invoice of a complementary document, from showing its fields to loading
 * its items. The operation decides which controls appear; the typed number and series are then
 * checked against the database, and the invoice's customer is filled in and locked. The item
 * loader later searches by those same two fields, so they should hold the padded values that the
 * validation writes back. Controls are reached by name through the view, and the last key pressed
 * decides whether leaving a field starts a validation or a search.
 */
#include "invoicing/entryform/specialdocs/nota_origem_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/consultas_nota_origem_dig_em_nf.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

namespace {

// The same names serve to show, enable, read and focus the controls, so they must match those the
// view knows.
const QString kNumeroOrigem = QStringLiteral("EdtNotaComplemento");
const QString kSerieOrigem = QStringLiteral("edSerieNfOrigem");

}  // namespace

QString TNotaOrigemDigEmNf::texto(const QString& Campo) const { return m_.Visao().Texto(Campo); }

const TCdoperc* TNotaOrigemDigEmNf::operacao() const { return m_.CdOperc() ? &*m_.CdOperc() : nullptr; }

// Only type "C" counts: a value complement equal to 1 or the FCP flag is enough. Both kinds have
// the origin typed by hand, so they share the validation path.
bool TNotaOrigemDigEmNf::complementoValorOuFcp() const
{
    const TCdoperc* op = operacao();
    return op && op->GetTpoperacao() == QLatin1String("C")
           && (op->GetNotacomplementovalor() == 1 || op->GetNotaComplementoFCP());
}

// The narrower case of the test above, for the places where FCP has its own wording, focus or
// disabled fields.
bool TNotaOrigemDigEmNf::complementoFcp() const
{
    const TCdoperc* op = operacao();
    return op && op->GetTpoperacao() == QLatin1String("C") && op->GetNotaComplementoFCP();
}

// Does nothing when the control is hidden or disabled, so callers need not check the state of the
// screen first.
void TNotaOrigemDigEmNf::focar(const QString& Campo)
{
    if (m_.Visao().Habilitado(Campo) && m_.Visao().Visivel(Campo))
        m_.Visao().Focar(Campo);
}

void TNotaOrigemDigEmNf::limparEFocar(const QString& Campo)
{
    m_.Visao().DefinirTexto(Campo, QString());
    focar(Campo);
}

// Sets the origin and return controls according to the operation. Each branch that settles the
// layout returns at once, so the order of the tests matters: value and FCP complements first, then
// DIFAL, then the rest.
void TNotaOrigemDigEmNf::PHabilitaNotaOrigem()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Labels go in the same list as their fields, so a pair is always shown or hidden together.
    const QStringList origem{QStringLiteral("lblNFOrigCompl"), kNumeroOrigem, QStringLiteral("lblSerieNfOrigem"),
                             kSerieOrigem};
    const QStringList devolucao{QStringLiteral("LbCodPedidoDevol"), QStringLiteral("CodPedidoDevol")};
    const auto mostrar = [&](const QStringList& Controles, bool Sim) {
        for (const QString& c : Controles)
            v.Mostrar(c, Sim);
    };
    const auto habilitar = [&](const QStringList& Controles, bool Sim) {
        for (const QString& c : Controles)
            v.Habilitar(c, Sim);
    };
    const TCdoperc* op = operacao();
    // With no operation the return fields are offered and the origin fields are both disabled and
    // hidden.
    if (!op) {
        mostrar(devolucao, true);
        habilitar(origem, false);
        mostrar(origem, false);
        return;
    }
    if (complementoValorOuFcp()) {
        mostrar(devolucao, false);
        if (m_.Quadro().OpcaoCab() == QLatin1String("I")) {
            habilitar(origem, true);
        } else if (m_.Quadro().OpcaoCab() == QLatin1String("A")) {
            // On alteration the origin already on screen is checked again, which also refills and
            // locks the customer. The fields are enabled whatever the answer, so a wrong origin
            // can be corrected.
            FValidaNotaOrigem();
            habilitar(origem, true);
        }
        // In other modes the fields are shown as well, but their enabled state is left alone.
        mostrar(origem, true);
        const bool fcp = complementoFcp();
        // An FCP complement does not take a customer order, so its label and field are disabled
        // together.
        v.Habilitar(QStringLiteral("LbNPedido"), !fcp);
        v.Habilitar(QStringLiteral("PedidoCliente"), !fcp);
        return;
    }
    // Shown but not editable here: the origin of a DIFAL complement is chosen in the
    // issued-invoice selection and not typed.
    if (op->GetTpoperacao() == QLatin1String("C") && op->GetNotacomplementodifal()) {
        habilitar(origem, false);
        mostrar(origem, true);
        return;
    }
    mostrar(origem, false);
    // Type "C" with value 1 has already returned above, so this concerns other types. The return
    // fields are hidden unless both return flags are "S"; in the remaining cases their visibility
    // does not change.
    if (!(op->GetDevvenda() == QLatin1String("S") && op->GetDevcmp() == QLatin1String("S"))
        && op->GetNotacomplementovalor() == 1)
        mostrar(devolucao, false);
}

// Checks the invoice in the order items, registration, cancellation and access key, and stops with
// a message at the first failure. CodCliente and Nop may already be filled when the answer is
// false, so they are to be used only after true.
bool TNotaOrigemDigEmNf::confereNota(const QString& Numero, const QString& Serie, bool SomenteNFe, QString& CodCliente,
                                     QString& Nop)
{
    TSQLConnection* cn = m_.Conexao();
    const QString empresa = sessaoAtual::codigoFilial();
    if (!TNfsaidiDao(cn).NotaTemItens(empresa, Numero, Serie)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nota Fiscal não possui itens . Verifique se a nota fiscal "
                                                   "original\r informada não é uma nota complementar."));
        return false;
    }
    {
        QString cancelado;
        TNfsaidcDao(cn).ClienteSituacaoENop(empresa, Numero, Serie, CodCliente, cancelado, Nop);
        // A blank customer is the sign that the invoice was not found. The typed number is kept
        // for correction, while a cancelled invoice has its number cleared.
        if (CodCliente.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Número da nota fiscal original não cadastrada no sistema."));
            focar(kNumeroOrigem);
            return false;
        }
        if (cancelado == QLatin1String("S")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A nota fiscal já foi cancelada."));
            limparEFocar(kNumeroOrigem);
            return false;
        }
    }
    QString chave = TComplnfeDao(cn).RetornaChaveAcesso(empresa, Numero, Serie);
    // The coupon key is a second chance, tried only when the caller accepts documents other than
    // an NF-e.
    if (chave.isEmpty() && !SomenteNFe)
        chave = TComplnfceDao(cn).ChaveAcessoCupom(empresa, Numero, Serie).toString().trimmed();
    if (chave.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A nota fiscal informada não é uma nota eletrônica."));
        limparEFocar(kNumeroOrigem);
        return false;
    }
    return true;
}

void TNotaOrigemDigEmNf::preencheCliente(const QString& CodCliente)
{
    IVisaoDigEmNf& v = m_.Visao();
    // The customer field is open only while the value is set and its exit routine runs. It is
    // locked again afterwards, so the customer stays the one of the origin invoice.
    v.Habilitar(QStringLiteral("CodCliente"), true);
    v.DefinirTexto(QStringLiteral("CodCliente"), CodCliente);
    v.Habilitar(QStringLiteral("CFOPCabec"), false);
    m_.Cabecalho().CodClienteExit2(QString());
    v.Habilitar(QStringLiteral("CodCliente"), false);
    v.Habilitar(QStringLiteral("MostraCliente"), false);
    focar(QStringLiteral("CodPrazo"));
}

bool TNotaOrigemDigEmNf::FValidaNotaOrigem()
{
    // Outside inclusion and alteration a blank field gives false without a message, since the
    // clerk could not fill it.
    const bool editando = m_.Quadro().OpcaoCab() == QLatin1String("I") || m_.Quadro().OpcaoCab() == QLatin1String("A");
    if (texto(kSerieOrigem).trimmed().isEmpty()) {
        if (editando) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A série da nota fiscal de origem não pode ficar em branco."));
            focar(kSerieOrigem);
        }
        return false;
    }
    if (texto(kNumeroOrigem).trimmed().isEmpty()) {
        if (editando) {
            TMessageUtil::MostrarAlerta(
                complementoFcp() ? QStringLiteral("Número de nota fiscal original não pode ficar vazio.")
                                 : QStringLiteral("Número de nota fiscal de entrada original não pode ficar vazio."));
            focar(kNumeroOrigem);
        }
        return false;
    }
    // The search uses the zero-padded form: "1234" becomes "00001234" and series "1" becomes "01".
    const QString numero = FStrZero(texto(kNumeroOrigem).trimmed(), 8);
    const QString serie = FStrZero(texto(kSerieOrigem).trimmed(), 2);
    QString cliente, nop;
    if (!confereNota(numero, serie, false, cliente, nop))
        return false;
    // Written back only after the invoice passed, so a refused number is not reformatted on
    // screen.
    m_.Visao().DefinirTexto(kNumeroOrigem, numero);
    m_.Visao().DefinirTexto(kSerieOrigem, serie);
    preencheCliente(cliente);
    return true;
}

void TNotaOrigemDigEmNf::edSerieNfOrigemExit()
{
    const TCdoperc* op = operacao();
    if (!op || op->GetTpoperacao() != QLatin1String("C"))
        return;
    // Only leaving with Enter (13) starts the validation; leaving by mouse or another key does not
    // interrupt the clerk.
    const bool enter = m_.Quadro().UltimaTecla() == 13;
    // Type "C" without value or FCP has no origin of this kind to check, so only the return side
    // is validated.
    if (!complementoValorOuFcp()) {
        if (enter)
            FValidaOrigemDevolucao();
        return;
    }
    if (enter) {
        if (texto(kSerieOrigem).trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A série da nota fiscal de origem não pode ficar em branco."));
            focar(kSerieOrigem);
            // The key is consumed, so the same Enter does not set off another step that looks at
            // the last key.
            m_.Quadro().DefinirUltimaTecla(0);
            return;
        }
        // For FCP a failed check ends here, back on the number. A value complement goes on to the
        // next validation even then.
        if (!FValidaNotaOrigem() && complementoFcp()) {
            focar(kNumeroOrigem);
            return;
        }
        // This second pass accepts only an NF-e key and also brings the operation code of the
        // invoice into the header.
        FValidaOrigemDevolucao();
    } else if (texto(kNumeroOrigem).trimmed().isEmpty()) {
        // Without an origin number, the customer that came from it must not remain on screen.
        m_.Visao().DefinirTexto(QStringLiteral("CodCliente"), QString());
        m_.Visao().DefinirTexto(QStringLiteral("MostraCliente"), QString());
    }
}

// Covers two independent cases in turn: a return spanning several orders, read from
// "CodPedidoDevol", and a value or FCP complement, read from the origin number. An operation in
// neither case passes.
bool TNotaOrigemDigEmNf::FValidaOrigemDevolucao()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString serie = texto(kSerieOrigem).trimmed();
    // A blank series means no origin was given, which is not an error here.
    if (serie.isEmpty())
        return true;
    const TCdoperc* op = operacao();
    if (op && op->GetDevolucaovariospedidos() == QLatin1String("S")) {
        // The object is created once and kept by the return checks, so the loaded invoice is still
        // there after this method ends.
        if (!m_.Devolucao().DevolucaoVariosPedidos())
            m_.Devolucao().DefinirDevolucaoVariosPedidos(std::make_shared<TDevolucaoBO>(m_.Conexao()));
        TDevolucaoBO& nota = *m_.Devolucao().DevolucaoVariosPedidos();
        const QString numero = FStrZero(texto(QStringLiteral("CodPedidoDevol")).trimmed(), 8);
        if (!nota.CarregarNotaVariosPedidos(sessaoAtual::codigoFilial(), numero, serie)) {
            QString mensagem;
            nota.RetornaMensagem(mensagem);
            TMessageUtil::MostrarAlerta(mensagem);
            // The field and the stored number are cleared together, so neither keeps an invoice
            // that could not be loaded.
            v.DefinirTexto(QStringLiteral("CodPedidoDevol"), QString());
            m_.Devolucao().DefinirNumNfDevolucaoVariosPedidos({});
            focar(QStringLiteral("CodPedidoDevol"));
            return false;
        }
        v.DefinirTexto(QStringLiteral("CodPedidoDevol"), numero);
        m_.Devolucao().DefinirNumNfDevolucaoVariosPedidos(numero);
        // The series of the loaded invoice replaces the typed one.
        v.DefinirTexto(kSerieOrigem, nota.Nota()->Serie);
        // When no customer is found for the invoice, the customer fields keep what they had.
        if (const auto cliente = TConsultasNotaOrigemDigEmNf(m_.Conexao())
                                     .ClienteDaNota(sessaoAtual::codigoFilial(), nota.Nota()->Numnf, nota.Nota()->Serie)) {
            v.DefinirTexto(QStringLiteral("CodCliente"), cliente->first);
            v.DefinirTexto(QStringLiteral("MostraCliente"), cliente->second);
        }
    }
    if (!complementoValorOuFcp())
        return true;
    const QString numero = FStrZero(texto(kNumeroOrigem).trimmed(), 8);
    // Written back before the check, unlike in FValidaNotaOrigem, so the padded number appears
    // even if the invoice is refused.
    v.DefinirTexto(kNumeroOrigem, numero);
    QString cliente, nop;
    if (!confereNota(numero, serie, true, cliente, nop))
        return false;
    // Only the first four characters fit the header code: "5102001" gives "5102". It is set before
    // preencheCliente, which locks that field.
    v.DefinirTexto(QStringLiteral("CFOPCabec"), nop.left(4));
    preencheCliente(cliente);
    return true;
}

// Fills the item fields from the line of the same product in the origin invoice, leaving the price
// for the clerk to type. It relies on the origin number, series and customer already being on
// screen, because the search uses all three.
bool TNotaOrigemDigEmNf::FCarregaItemNotaOrigem()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The product search opens on Enter with a blank code, except when the focus has gone to the
    // billing button, so that a clerk who is finishing is not held back.
    if (m_.Quadro().UltimaTecla() == 13 && texto(QStringLiteral("CodProd")).trimmed().isEmpty() &&
        v.Focado() != QLatin1String("BtFatCab")) {
        const auto escolhido = TMotorDigEmNf::Dialogos().PesquisaProdutoItem();
        v.DefinirTexto(QStringLiteral("LbUnidPadrao"), texto(QStringLiteral("Unidade")));
        if (escolhido) {
            v.DefinirTexto(QStringLiteral("CodProd"), escolhido->first);
            v.DefinirTexto(QStringLiteral("MostraProduto"), escolhido->second);
        } else {
            // With nothing chosen the code is still blank, so the method returns false at the test
            // below, with the focus back on the product and the key consumed.
            focar(QStringLiteral("CodProd"));
            m_.Quadro().DefinirUltimaTecla(0);
        }
    }
    const QString codProd = FStrZero(texto(QStringLiteral("CodProd")).trimmed(), 6);
    // The test reads the field and not codProd, because padding a blank code could give zeros that
    // look like a product.
    if (texto(QStringLiteral("CodProd")).trimmed().isEmpty())
        return false;
    TSQLQuery q(m_.Conexao());
    TConsultasNotaOrigemDigEmNf(m_.Conexao())
        .AbreItemDoProdutoNaNota(q, sessaoAtual::codigoFilial(), texto(kNumeroOrigem).trimmed(),
                                 texto(kSerieOrigem).trimmed(), texto(QStringLiteral("CodCliente")).trimmed(), codProd);
    if (q.Eof()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Este produto não está cadastrado na nota original no sistema."));
        limparEFocar(QStringLiteral("CodProd"));
        return false;
    }
    const auto campo = [&](const char* Coluna) { return q.FieldByName(QLatin1String(Coluna)); };
    const auto numero = [&](const char* Coluna) { return formatoBR::numero(campo(Coluna).AsFloat(), 2); };
    // The quantity is fixed at 1 and locked, so the amount of the complement is carried by the
    // price alone.
    v.DefinirTexto(QStringLiteral("Quantidade"), formatoBR::numero(1, 2));
    v.Habilitar(QStringLiteral("Quantidade"), false);
    v.DefinirTexto(QStringLiteral("CT"), campo("CODTRIBUT").AsString());
    v.DefinirTexto(QStringLiteral("CFOPItens"), campo("CFOP").AsString());
    v.DefinirTexto(QStringLiteral("CSTPis"), campo("CSTPIS").AsString());
    v.DefinirTexto(QStringLiteral("edtCstIpi"), campo("CSTIPI").AsString());
    v.DefinirTexto(QStringLiteral("AliqPis"), numero("ALIQPIS"));
    v.DefinirTexto(QStringLiteral("CSTCofins"), campo("CSTCOFINS").AsString());
    v.DefinirTexto(QStringLiteral("AliqCofins"), numero("ALIQCOFINS"));
    v.DefinirTexto(QStringLiteral("AliqISS"), numero("ALIQISS"));
    v.DefinirTexto(QStringLiteral("AliqIpi"), numero("ALIQIPI"));
    v.DefinirTexto(QStringLiteral("AliqIcm"), numero("ALIQICM"));
    v.DefinirTexto(QStringLiteral("BaseIcm"), numero("BASEICM"));
    v.DefinirTexto(QStringLiteral("Unidade"), campo("UNIDADESAIDA").AsString());
    const QString csosn = campo("CODCSOSN").AsString().trimmed();
    // A code such as "101" becomes "0101". A blank one stays blank, since padding would turn it
    // into zeros.
    v.DefinirTexto(QStringLiteral("CodCsosn"), csosn.isEmpty() ? QString() : FStrZero(csosn, 4));
    const TCdoperc* op = operacao();
    // With no customer loaded this is false, so the customer is then treated as not being of type
    // "0".
    const bool consumidor =
        m_.Cabecalho().Cliente() && m_.Cabecalho().Cliente()->GetTipocliente() == QLatin1String("0");
    // A supplier return flag of "S" copies the ST values for any customer. The manual ST flag does
    // so only for customers not of type "0": with that flag alone, a type "0" customer gets zeros.
    const bool copiaSt = op && (op->GetDevcmp() == QLatin1String("S")
                                || (!consumidor && op->GetSubstribmanual() == QLatin1String("S")));
    const std::pair<const char*, const char*> st[] = {{"VlrIcmsST", "VLRICMSST"},    {"BaseST", "VLRBASEICMSST"},
                                                      {"AliqIcmsST", "ALIQICMSST"},  {"edtBaseFCPST", "BASEFCPST"},
                                                      {"edtaliqFCPST", "ALIQFCPST"}, {"edtValorFCPST", "VALORFCPST"}};
    // Zero is written explicitly when nothing is copied, otherwise the ST values of the previous
    // product would remain in the fields.
    for (const auto& [controle, coluna] : st)
        v.DefinirTexto(QLatin1String(controle), copiaSt ? numero(coluna) : formatoBR::numero(0, 2));
    // Closed only now because the two helpers above read straight from the open query.
    q.Close();
    focar(QStringLiteral("PrecoNf"));
    return true;
}

bool TNotaOrigemDigEmNf::FValidaPrecoComplemento()
{
    // Text that cannot be read as a number counts as 0 and is refused like zero or a negative
    // price; "0,01" passes.
    if (formatoBR::lerNumero(texto(QStringLiteral("PrecoNf"))).value_or(0) > 0)
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral("O valor informado tem que ser maior que zero"));
    limparEFocar(QStringLiteral("PrecoNf"));
    return false;
}
