/*
 * Checks, fills, clears and stores the general taxation settings of a tax profile: the IPI rate
 * and code, and the PIS and Cofins codes, rates and S.T. boxes for exits and entries. Control
 * values live in the view and are reached by control name, so each check reads them afresh and may
 * write a corrected value back. The four PIS/COFINS settings share one routine, driven by a table
 * of control names and messages. Leaving a field runs its own check, while FValidaTributacao runs
 * them in sequence and stops at the first refusal. The view pointer must be set before these
 * methods run, because they use it without a null test.
 */
#include "registers/taxes/perfil/tributacoes_gerais_perfil.h"

#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "model/impostos/motor/campo_validado.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "refdata/fiscal/cst_ipi.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The group's edits as fields of the PIS/COFINS validator.
class TCampoTextoGeral : public ICampoTexto {
public:
    // Holds the view by reference, so the adapter must not outlive it; validaTributo builds one on
    // the stack for each check.
    TCampoTextoGeral(IVisaoTributacoesGerais& Visao, QString Nome) : visao_(Visao), nome_(std::move(Nome)) {}
    QString Texto() const override { return visao_.Texto(nome_); }
    void DefinirTexto(const QString& Texto) override { visao_.DefinirTexto(nome_, Texto); }
    bool Habilitado() const override { return visao_.Habilitado(nome_); }
    void Focar(bool MostrarPagina) override
    {
        // The tab comes forward before the focus moves, so the field is on the visible page when
        // it receives it.
        if (MostrarPagina)
            visao_.MostrarAbaTributacoes();
        visao_.Focar(nome_);
    }

private:
    IVisaoTributacoesGerais& visao_;
    QString nome_;
};

// The numeric counterpart for rates: it goes through Valor and DefinirValor of the view instead of
// the text calls.
class TCampoValorGeral : public ICampoValor {
public:
    TCampoValorGeral(IVisaoTributacoesGerais& Visao, QString Nome) : visao_(Visao), nome_(std::move(Nome)) {}
    double Valor() const override { return visao_.Valor(nome_); }
    void DefinirValor(double Valor) override { visao_.DefinirValor(nome_, Valor); }
    bool Habilitado() const override { return visao_.Habilitado(nome_); }
    void Focar(bool MostrarPagina) override
    {
        if (MostrarPagina)
            visao_.MostrarAbaTributacoes();
        visao_.Focar(nome_);
    }

private:
    IVisaoTributacoesGerais& visao_;
    QString nome_;
};

// Codes accepted for exits: 1 to 9 and 49. So 6 and 49 pass, while 10 and 50 are refused.
bool faixaSaida(int N)
{
    return (N >= 1 && N <= 9) || N == 49;
}

// Codes accepted for entries. The gaps matter: 56 and 60 pass but 57 to 59 do not, 67 passes but
// 68 does not, and after 75 only 98 and 99 remain.
bool faixaEntrada(int N)
{
    return (N >= 50 && N <= 56) || (N >= 60 && N <= 67) || (N >= 70 && N <= 75) || N == 98 || N == 99;
}

// Check boxes are read as text. Anything other than "S" counts as unchecked; this code writes "N"
// for that state.
const QString kCaixaMarcada = u"S"_s;

}  // namespace

// One of the four PIS/COFINS settings: its controls, its direction, its texts
// and the other tax of the same direction.
struct TTributacoesGeraisPerfil::Tributo {
    // This and the next four strings are control names to hand to the view, not the values held by
    // the controls.
    QString st;
    QString cst;
    QString aliquota;
    QString outroSt;
    QString outroCst;
    // Chooses the accepted code range, the operation type given to the validator and the rules
    // applied in FValidaCSTAliquota.
    bool entrada;
    // True sends the check to ValidaCSTPis, false to ValidaCSTCofins.
    bool pis;
    QString rotulo;
    QString mensagemBranco;
    QString mensagemInvalido;
};

namespace {

// Tail shared by the four invalid-code messages. It starts with a space because it is appended
// directly to a text ending in "SAÍDA" or "ENTRADA".
const QString kInvalidoFim = u" válido.\rEm caso de dúvida, entre em contato com sua contabilidade."_s;

}  // namespace

TTributacoesGeraisPerfil::TTributacoesGeraisPerfil(IVisaoTributacoesGerais* Visao)
    : visao_(Visao), validador_(std::make_unique<TValidaPisCofins>(1))
{
}

// Defined here because destroying the unique_ptr needs the complete TValidaPisCofins type, which
// this file includes.
TTributacoesGeraisPerfil::~TTributacoesGeraisPerfil() = default;

// Asks the host's source again on each call, so a change of mode or regime counts from the next
// check on. With no source set, a default-constructed context is used.
TContextoTributacaoPerfil TTributacoesGeraisPerfil::contexto() const
{
    return contexto_ ? contexto_() : TContextoTributacaoPerfil{};
}

// Sends the registered IPI codes to the view's list. A null collection still sends an empty list.
// Codes are trimmed because the selection key is trimmed too, and padding would keep the two from
// matching.
void TTributacoesGeraisPerfil::CarregaCSTsIPI()
{
    QList<QPair<QString, QString>> lista;
    if (const auto csts = TPerfilImpostoController::getInstancia()->RetornaCSTsIPI())
        for (const TCst_ipi* c : csts->Itens())
            lista.append({c->GetCodcstipi().trimmed(), c->GetDescricao()});
    visao_->DefinirListaCSTIPI(lista);
}

// Common ending of a refusal: message first, then the tab, then the field. It sets no failure
// flag; callers that need falhaImposto_ set it themselves. An empty Foco leaves the focus where it
// is.
void TTributacoesGeraisPerfil::falha(const QString& Mensagem, const QString& Foco)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    visao_->MostrarAbaTributacoes();
    if (!Foco.isEmpty())
        visao_->Focar(Foco);
}

// --- Handlers ---------------------------------------------------------------

bool TTributacoesGeraisPerfil::edtAliqIPIExit()
{
    return FValidaAliquotaIPI();
}

bool TTributacoesGeraisPerfil::edtCodCSTIPIExit()
{
    return FValidaCSTIPI();
}

// Keeps the description list in step with the code while it is being typed. The code is not padded
// here; FValidaCSTIPI does that when the field is left.
void TTributacoesGeraisPerfil::edtCodCSTIPIChange()
{
    visao_->DefinirChaveCSTIPI(visao_->Texto(u"edtCodCSTIPI"_s).trimmed());
}

void TTributacoesGeraisPerfil::cmbCSTIPIClick(const QString& Codigo)
{
    // Writes only when the code differs, so a click that merely echoes the code already in the
    // edit does not rewrite it. With no description selected the typed code is kept.
    if (!visao_->DescricaoCSTIPI().isEmpty() && visao_->Texto(u"edtCodCSTIPI"_s) != Codigo)
        visao_->DefinirTexto(u"edtCodCSTIPI"_s, Codigo);
}

void TTributacoesGeraisPerfil::cmbCSTIPIEnter()
{
    if (visao_->Texto(u"edtCodCSTIPI"_s).trimmed().isEmpty())
        visao_->AbrirListaCSTIPI();
}

// Checking the box puts "99" in the code, zeroes the rate and locks both fields. Unchecking blanks
// the code, zeroes the rate and unlocks them. Either way, a code and rate typed earlier are lost.
void TTributacoesGeraisPerfil::clicaST(const QString& Caixa, const QString& Cst, const QString& Aliquota)
{
    const bool marcada = visao_->Texto(Caixa) == kCaixaMarcada;
    visao_->DefinirTexto(Cst, marcada ? u"99"_s : QString());
    visao_->DefinirValor(Aliquota, 0);
    visao_->Habilitar(Cst, !marcada);
    visao_->Habilitar(Aliquota, !marcada);
}

void TTributacoesGeraisPerfil::chkSTPISSaidaClick()
{
    clicaST(u"chkSTPISSaida"_s, u"edtCSTPISSaida"_s, u"edtAliqPisSaida"_s);
}

void TTributacoesGeraisPerfil::chkSTCofinsSaidaClick()
{
    clicaST(u"chkSTCofinsSaida"_s, u"edtCSTCofinsSaida"_s, u"edtAliqCofinsSaida"_s);
}

void TTributacoesGeraisPerfil::chkSTPISEntradaClick()
{
    clicaST(u"chkSTPISEntrada"_s, u"edtCSTPISEntrada"_s, u"edtAliqPISEntrada"_s);
}

void TTributacoesGeraisPerfil::chkSTCofinsEntradaClick()
{
    clicaST(u"chkSTCofinsEntrada"_s, u"edtCSTCofinsEntrada"_s, u"edtAliqCofinsEntrada"_s);
}

// Leaving a code field passes CheckRate as false and leaving a rate field passes it as true; both
// treat the code as mandatory. The same pattern holds for the other three settings.
bool TTributacoesGeraisPerfil::edtCSTPISSaidaExit()
{
    return FValidaPisSaida(false, true, true);
}

bool TTributacoesGeraisPerfil::edtAliqPisSaidaExit()
{
    return FValidaPisSaida(true, true, true);
}

bool TTributacoesGeraisPerfil::edtCSTCofinsSaidaExit()
{
    return FValidaCofinsSaida(false, true, true);
}

bool TTributacoesGeraisPerfil::edtAliqCofinsSaidaExit()
{
    return FValidaCofinsSaida(true, true, true);
}

bool TTributacoesGeraisPerfil::edtCSTPISEntradaExit()
{
    return FValidaPisEntrada(false, true, true);
}

bool TTributacoesGeraisPerfil::edtAliqPISEntradaExit()
{
    return FValidaPisEntrada(true, true, true);
}

bool TTributacoesGeraisPerfil::edtCSTCofinsEntradaExit()
{
    return FValidaCofinsEntrada(false, true, true);
}

bool TTributacoesGeraisPerfil::edtAliqCofinsEntradaExit()
{
    return FValidaCofinsEntrada(true, true, true);
}

void TTributacoesGeraisPerfil::btnAjudaClick()
{
    TMessageUtil::MostrarInformacao(
        u"Ao marcar este parâmetro o sistema irá considerar a mesma alíquota no cálculo do Diferencial de Alíquota, "
        u"ou seja, tanto a \ralíquota interestadual quanto a alíquota interna que estão configuradas neste perfil "
        u"serão usadas nas tags do XML \r\"pICMSUFDest\" e \"pICMSInter\", assim resultando na anulação do DIFAL. "
        u"\r\rPara que o sistema considere esta configuração, é necessário que haja a amarração entre o segmento "
        u"informado no \rperfil e também no cadastro do cliente (Cadastros > Clientes > Clientes > aba "
        u"'Complementares' e campo 'Segmento'). \r\rPortanto, antes de marcar este parâmetro confira com sua "
        u"contabilidade. "_s);
}

// QChar(8) is Backspace. Only the ASCII digits 0 to 9 pass, not the digits of other scripts that
// Unicode also classes as digits.
bool TTributacoesGeraisPerfil::AceitaTeclaCST(QChar Tecla)
{
    return Tecla == QChar(8) || (Tecla >= QLatin1Char('0') && Tecla <= QLatin1Char('9'));
}

// --- Checks -----------------------------------------------------------------

bool TTributacoesGeraisPerfil::FValidaAliquotaIPI()
{
    // Both limits are accepted: 0 and 100 pass, -0.01 and 100.01 do not. A refused rate stays in
    // the field for the user to correct.
    const double v = visao_->Valor(u"edtAliqIPI"_s);
    QString mensagem;
    if (v < 0)
        mensagem = u"Alíquota IPI não pode ser menor 0%."_s;
    else if (v > 100)
        mensagem = u"Alíquota IPI não pode ser maior que 100%."_s;
    if (mensagem.isEmpty())
        return true;
    falhaImposto_ = true;
    falha(mensagem, u"edtAliqIPI"_s);
    return false;
}

// Normalizes the IPI code, looks it up through the view's description list, then compares it with
// the rate. It has side effects even on success: typing "1" leaves "01" in the edit and as the
// list's key.
bool TTributacoesGeraisPerfil::FValidaCSTIPI()
{
    const QString nome = u"edtCodCSTIPI"_s;
    QString codigo = visao_->Texto(nome).trimmed();
    const double aliquota = visao_->Valor(u"edtAliqIPI"_s);
    if (!codigo.isEmpty()) {
        codigo = TFuncoes::PreencherZerosEsquerda(codigo, 2);
        visao_->DefinirTexto(nome, codigo);
        // The key must be set before the description is read, because an empty description is what
        // marks the code as unregistered.
        visao_->DefinirChaveCSTIPI(codigo);
        if (visao_->DescricaoCSTIPI().isEmpty()) {
            falhaImposto_ = true;
            // Text and key are cleared together, so the list does not keep pointing at a code the
            // edit no longer shows.
            visao_->DefinirTexto(nome, QString());
            visao_->DefinirChaveCSTIPI(QString());
            falha(u"CST IPI não cadastrado."_s, nome);
            return false;
        }
    }
    if (aliquota > 0 && codigo.isEmpty()) {
        falhaImposto_ = true;
        falha(u"Código do CST IPI não pode ficar em branco."_s, nome);
        return false;
    }
    // A blank code with a zero rate ends here, since the previous test only catches a rate above
    // zero. The IPI code is therefore required whatever the rate.
    if (codigo.size() < 2) {
        falhaImposto_ = true;
        falha(u"CST IPI inválido."_s, nome);
        return false;
    }
    // Codes that demand a zero rate: "51" with a rate of 5 is refused, while a registered "50"
    // with the same rate passes.
    static const QStringList semTributacao = {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s,
                                              u"51"_s, u"52"_s, u"53"_s, u"54"_s, u"55"_s};
    if (semTributacao.contains(codigo) && aliquota > 0) {
        falha(u"CST IPI informado não tem tributação, mas foi informado valor para alíquota de IPI.\rAltere o CST ou "
              u"remova a alíquota de IPI."_s,
              nome);
        return false;
    }
    return true;
}

// Qual must be 0 to 3, as the index is not checked: PIS exit, Cofins exit, PIS entry, Cofins
// entry. Habilitar and PreencheControles loop over 0 and 1 to reach just the exits, so the order
// must be kept. The table is built once, on the first call, and the references returned stay
// valid.
const TTributacoesGeraisPerfil::Tributo& TTributacoesGeraisPerfil::tributoGeral(int Qual)
{
    using T = Tributo;
    static const T tributos[] = {
        {u"chkSTPISSaida"_s, u"edtCSTPISSaida"_s, u"edtAliqPisSaida"_s, u"chkSTCofinsSaida"_s,
         u"edtCSTCofinsSaida"_s, false, true, u"PIS"_s, u"CST PIS de saída não pode ficar em branco."_s,
         u"Favor preencher um CST PIS de SAÍDA"_s + kInvalidoFim},
        {u"chkSTCofinsSaida"_s, u"edtCSTCofinsSaida"_s, u"edtAliqCofinsSaida"_s, u"chkSTPISSaida"_s,
         u"edtCSTPISSaida"_s, false, false, u"Cofins"_s, u"CST Cofins de saída não pode ficar em branco."_s,
         u"Favor preencher um CST Cofins de SAÍDA"_s + kInvalidoFim},
        {u"chkSTPISEntrada"_s, u"edtCSTPISEntrada"_s, u"edtAliqPISEntrada"_s, u"chkSTCofinsEntrada"_s,
         u"edtCSTCofinsEntrada"_s, true, true, u"PIS"_s, u"CST PIS de entrada não pode ficar em branco."_s,
         u"Favor preencher um CST PIS de ENTRADA"_s + kInvalidoFim},
        {u"chkSTCofinsEntrada"_s, u"edtCSTCofinsEntrada"_s, u"edtAliqCofinsEntrada"_s, u"chkSTPISEntrada"_s,
         u"edtCSTPISEntrada"_s, true, false, u"Cofins"_s, u"CST Cofins de entrada não pode ficar em branco."_s,
         u"Favor preencher um CST Cofins de ENTRADA"_s + kInvalidoFim},
    };
    return tributos[Qual];
}

bool TTributacoesGeraisPerfil::FValidaPisSaida(bool CheckRate, bool Obrigatorio, bool Foca)
{
    return validaTributo(tributoGeral(0), CheckRate, Obrigatorio, Foca);
}

bool TTributacoesGeraisPerfil::FValidaCofinsSaida(bool CheckRate, bool Obrigatorio, bool Foca)
{
    return validaTributo(tributoGeral(1), CheckRate, Obrigatorio, Foca);
}

bool TTributacoesGeraisPerfil::FValidaPisEntrada(bool CheckRate, bool Obrigatorio, bool Foca)
{
    return validaTributo(tributoGeral(2), CheckRate, Obrigatorio, Foca);
}

bool TTributacoesGeraisPerfil::FValidaCofinsEntrada(bool CheckRate, bool Obrigatorio, bool Foca)
{
    return validaTributo(tributoGeral(3), CheckRate, Obrigatorio, Foca);
}

// Runs four stages, each able to refuse: a blank code, the code's range, the PIS/COFINS validator,
// and the match between code and rate. CheckRate affects only the validator stage.
bool TTributacoesGeraisPerfil::validaTributo(const Tributo& T, bool CheckRate, bool Obrigatorio, bool Foca)
{
    const TContextoTributacaoPerfil c = contexto();
    const bool st = visao_->Texto(T.st) == kCaixaMarcada;
    const QString cst = visao_->Texto(T.cst).trimmed();
    if (c.NaoSimples()) {
        // A marked branch makes the code mandatory even when the caller passed false, as
        // FValidaTributacao does.
        if (c.FilialMarcada)
            Obrigatorio = true;
        // The two taxes of one direction go together. If Cofins holds "01" with its S.T. box
        // unchecked, a blank PIS code is refused even when not mandatory; a blank Cofins code, or
        // a checked Cofins box, lifts that demand.
        const bool outroLivre =
            visao_->Texto(T.outroCst).trimmed().isEmpty() || visao_->Texto(T.outroSt) == kCaixaMarcada;
        if (cst.isEmpty() && (Obrigatorio || !outroLivre)) {
            falha(T.mensagemBranco, T.cst);
            return false;
        }
    }
    // The range is skipped under S.T. because checking the box writes "99", which the exit range
    // does not contain.
    if (!st && !cst.isEmpty()) {
        bool ok = false;
        const int n = cst.toInt(&ok);
        if (!ok || !(T.entrada ? faixaEntrada(n) : faixaSaida(n))) {
            // The code is cleared before the message, so the refused value is gone when the focus
            // returns to the field.
            visao_->DefinirTexto(T.cst, QString());
            falha(T.mensagemInvalido, T.cst);
            return false;
        }
    }
    // The one validator object serves both directions, so its operation type has to be set before
    // each use: 0 for entry, 1 for exit.
    validador_->SetTipoOperacao(T.entrada ? 0 : 1);
    // A blank code without a positive rate gives the validator nothing to judge. A negative rate
    // with a blank code also skips it and is caught by FValidaCSTAliquota.
    if (!cst.isEmpty() || visao_->Valor(T.aliquota) > 0) {
        TCampoTextoGeral campoCst(*visao_, T.cst);
        TCampoValorGeral campoAliquota(*visao_, T.aliquota);
        const bool aceito =
            T.pis ? validador_->ValidaCSTPis(campoCst, campoAliquota, CheckRate, false, Foca, Obrigatorio)
                  : validador_->ValidaCSTCofins(campoCst, campoAliquota, CheckRate, false, Foca, Obrigatorio);
        // Without the rate the validator's answer is always false: a refused
        // code shows in the code it cleared.
        const bool recusado = CheckRate ? !aceito : (!cst.isEmpty() && visao_->Texto(T.cst).trimmed().isEmpty());
        if (recusado) {
            // Both controls are read again because the validator may have changed them. A
            // mandatory code left blank gets the focus first; otherwise a zero rate does, if rates
            // are being checked.
            if (Obrigatorio && visao_->Texto(T.cst).trimmed().isEmpty())
                visao_->Focar(T.cst);
            else if (CheckRate && visao_->Valor(T.aliquota) == 0)
                visao_->Focar(T.aliquota);
            return false;
        }
    }
    // A checked S.T. box ends the check here. Otherwise code and rate are compared even when
    // CheckRate is false, so leaving the exit code field with "01" and a zero rate can still be
    // refused, with the focus sent to the rate.
    return st || FValidaCSTAliquota(T.cst, T.aliquota, T.entrada, T.rotulo);
}

// Compares a code with its rate and shows the message for the first mismatch. The refusals use the
// comma operator: falha returns nothing, so the expression yields false. The code is quoted in
// messages as typed, while the tests use the trimmed text.
bool TTributacoesGeraisPerfil::FValidaCSTAliquota(const QString& EdtCST, const QString& EdtAliquota, bool Entrada,
                                                  const QString& Rotulo)
{
    const QString direcao = Entrada ? u"de entrada"_s : u"de saída"_s;
    const QString cst = visao_->Texto(EdtCST);
    const QString aparado = cst.trimmed();
    const double aliquota = visao_->Valor(EdtAliquota);
    const bool habilitado = visao_->Habilitado(EdtCST);
    const QString trecho = Rotulo + u" "_s + direcao;
    // Padding makes "0" and "00" the same refused code. This test and the next apply only to an
    // enabled field, since the user cannot correct a locked one.
    if (habilitado && !aparado.isEmpty() && TFuncoes::PreencherZerosEsquerda(aparado, 2) == u"00"_s)
        return falha(u"CST de "_s + trecho + u" não permitido."_s, EdtCST), false;
    if (habilitado && aparado.isEmpty() && aliquota > 0)
        return falha(u"Informe o CST de "_s + trecho + u" não cumulativo."_s, EdtCST), false;
    // A negative rate is reset to zero before the message, so the later tests only ever see zero
    // or more.
    if (aliquota < 0) {
        visao_->DefinirValor(EdtAliquota, 0);
        return falha(u"Alíquota de "_s + trecho + u" não pode ser menor que zero."_s, EdtAliquota), false;
    }
    // A blank or non-numeric code leaves numerico false. It then belongs to no group below and is
    // accepted only with a zero rate.
    bool numerico = false;
    const int n = aparado.toInt(&numerico);
    const QString inicio = u"O código CST \""_s + cst + u"\" informado para "_s + trecho;
    if (Entrada) {
        // Entry codes 50 to 67 need a rate above zero and the others need zero: "50" with 1.65
        // passes, "50" with 0 is refused, and so is "70" with 1.65.
        const bool credito = numerico && n >= 50 && n <= 67;
        if (credito && aliquota <= 0)
            return falha(inicio + u" é suposto a gerar crédito, "_s + u"\r\n"_s + u"mas está com a alíquota zerada."_s,
                         EdtAliquota),
                   false;
        if (!credito && aliquota > 0)
            return falha(inicio + u" não é "_s + u"suposto a gerar crédito,"_s + u"\r\n"_s +
                             u"mas está com a alíquota maior que zero."_s,
                         EdtAliquota),
                   false;
        return true;
    }
    // Exit codes 1, 2, 3 and 5 need a rate above zero; the rest need zero. Code 6 is kept apart
    // only to give its own message: "01" with 0, "06" with 1.65 and "04" with 1.65 are refused
    // with three different texts.
    const bool tributavel = numerico && (n == 1 || n == 2 || n == 3 || n == 5);
    const bool aliquotaZero = numerico && n == 6;
    if (tributavel && aliquota <= 0)
        return falha(inicio + u" é tributável, \r"_s + u"mas está com a alíquota zerada."_s, EdtAliquota), false;
    if (aliquotaZero && aliquota > 0)
        return falha(inicio + u" é tributável a alíquota zero, \r"_s + u"mas está com a alíquota maior que zero."_s,
                     EdtAliquota),
               false;
    if (!tributavel && !aliquotaZero && aliquota > 0)
        return falha(inicio + u" não é tributável, \r"_s + u"mas está com a alíquota maior que zero."_s, EdtAliquota),
               false;
    return true;
}

// The full check for a confirmation. The && chain stops at the first failure, so the user sees one
// message at a time, and later fields are neither checked nor normalized until the earlier ones
// pass.
bool TTributacoesGeraisPerfil::FValidaTributacao()
{
    falhaImposto_ = false;
    const bool entrada = contexto().OperacaoEntrada;
    // The classification and segment check is optional and passes when the host has not set it.
    // Entry settings are checked only when the context has an entry operation, so incomplete entry
    // fields do not block an exit-only taxation.
    const bool ok = (!ValidaClassificacaoSegmento || ValidaClassificacaoSegmento()) && FValidaAliquotaIPI() &&
                    FValidaCSTIPI() && FValidaPisSaida(true, false, false) && FValidaCofinsSaida(true, false, false) &&
                    (!entrada || (FValidaPisEntrada(true, false, false) && FValidaCofinsEntrada(true, false, false)));
    if (!ok) {
        // Not every check sets the flag itself, so it is set here for any failure in the chain.
        falhaImposto_ = true;
        visao_->MostrarAbaTributacoes();
    }
    return ok;
}

// --- State ------------------------------------------------------------------

void TTributacoesGeraisPerfil::Habilitar(bool Sim)
{
    // The length is passed explicitly because a string_view need not end in a null character. This
    // loop must run before the one below, or it would unlock the fields of a checked S.T. box.
    for (const std::string_view nome : controlesTributacoesGerais::Nomes)
        visao_->Habilitar(QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size())), Sim);
    if (!Sim)
        return;
    // The exit fields stay locked while their S.T. box is checked.
    for (int i = 0; i < 2; ++i) {
        const Tributo& t = tributoGeral(i);
        const bool livre = visao_->Texto(t.st) != kCaixaMarcada;
        visao_->Habilitar(t.cst, livre);
        visao_->Habilitar(t.aliquota, livre);
    }
}

// Resets values only: the enabled state of the controls is left alone, so fields locked by an S.T.
// box are not unlocked here.
void TTributacoesGeraisPerfil::Limpar()
{
    for (int i = 0; i < 4; ++i) {
        const Tributo& t = tributoGeral(i);
        visao_->DefinirTexto(t.st, u"N"_s);
        visao_->DefinirTexto(t.cst, QString());
        visao_->DefinirValor(t.aliquota, 0);
    }
    visao_->DefinirTexto(u"chkBloqAlteracaoNF"_s, u"N"_s);
    visao_->DefinirTexto(u"chkAlteraValorTagICMSUFDest"_s, u"N"_s);
    visao_->DefinirValor(u"edtAliqIPI"_s, 0);
    visao_->DefinirTexto(u"edtCodCSTIPI"_s, QString());
    visao_->DefinirChaveCSTIPI(QString());
}

// Hiding the box also unchecks it, otherwise PreencheModelo would store a mark the user can no
// longer see.
void TTributacoesGeraisPerfil::MostrarICMSUFDest(bool Sim)
{
    visao_->Mostrar(u"chkAlteraValorTagICMSUFDest"_s, Sim);
    visao_->Mostrar(u"btnAjuda"_s, Sim);
    if (!Sim)
        visao_->DefinirTexto(u"chkAlteraValorTagICMSUFDest"_s, u"N"_s);
}

// Loads a stored taxation into the controls. It mirrors PreencheModelo, so a new setting has to be
// added to both, and to Limpar if it must start blank.
void TTributacoesGeraisPerfil::PreencheControles(const TPerfilimposto_tributacao& T)
{
    const auto caixa = [](bool Sim) { return Sim ? u"S"_s : u"N"_s; };
    visao_->DefinirValor(u"edtAliqIPI"_s, T.GetAliqipi());
    visao_->DefinirTexto(u"edtCodCSTIPI"_s, T.GetCstipi());
    // The edit shows the code as stored, but the list's key is trimmed to match the trimmed codes
    // loaded by CarregaCSTsIPI.
    visao_->DefinirChaveCSTIPI(T.GetCstipi().trimmed());
    // Only the value 1 counts as checked; other stored numbers show an unchecked box.
    visao_->DefinirTexto(u"chkSTPISSaida"_s, caixa(T.GetStpis() == 1));
    visao_->DefinirTexto(u"edtCSTPISSaida"_s, T.GetCstpis());
    visao_->DefinirValor(u"edtAliqPisSaida"_s, T.GetAliqpis());
    visao_->DefinirTexto(u"chkSTCofinsSaida"_s, caixa(T.GetStcofins() == 1));
    visao_->DefinirTexto(u"edtCSTCofinsSaida"_s, T.GetCstcofins());
    visao_->DefinirValor(u"edtAliqCofinsSaida"_s, T.GetAliqcofins());
    visao_->DefinirTexto(u"chkSTPISEntrada"_s, caixa(T.GetStpisEntrada() == 1));
    visao_->DefinirTexto(u"edtCSTPISEntrada"_s, T.GetCstpisEntrada());
    visao_->DefinirValor(u"edtAliqPISEntrada"_s, T.GetAliqpisEntrada());
    visao_->DefinirTexto(u"chkSTCofinsEntrada"_s, caixa(T.GetStcofinsEntrada() == 1));
    visao_->DefinirTexto(u"edtCSTCofinsEntrada"_s, T.GetCstcofinsEntrada());
    visao_->DefinirValor(u"edtAliqCofinsEntrada"_s, T.GetAliqcofinsEntrada());
    visao_->DefinirTexto(u"chkBloqAlteracaoNF"_s, caixa(T.GetBloquearAlteracaoEmissaoNF()));
    visao_->DefinirTexto(u"chkAlteraValorTagICMSUFDest"_s, caixa(T.GetAlteraValorTagICMSUFDest()));
    // Locks are touched only in this mode; in the others the enabled state stays as it was. The
    // loop reads the S.T. boxes back from the view, so it has to follow the lines that fill them.
    if (contexto().ModoTributacao == 2)
        for (int i = 0; i < 2; ++i) {
            const Tributo& t = tributoGeral(i);
            const bool livre = visao_->Texto(t.st) != kCaixaMarcada;
            visao_->Habilitar(t.cst, livre);
            visao_->Habilitar(t.aliquota, livre);
        }
}

// Copies the controls into the model exactly as they stand, with no check or trimming. Codes are
// padded only where an earlier check did so, for example "1" turned into "01" by FValidaCSTIPI.
void TTributacoesGeraisPerfil::PreencheModelo(TPerfilimposto_tributacao& T) const
{
    const auto marcada = [this](const char16_t* Nome) {
        return visao_->Texto(QString::fromUtf16(Nome)) == kCaixaMarcada;
    };
    T.SetAliqipi(visao_->Valor(u"edtAliqIPI"_s));
    T.SetCstipi(visao_->Texto(u"edtCodCSTIPI"_s));
    T.SetStpis(marcada(u"chkSTPISSaida") ? 1 : 0);
    T.SetCstpis(visao_->Texto(u"edtCSTPISSaida"_s));
    T.SetAliqpis(visao_->Valor(u"edtAliqPisSaida"_s));
    T.SetStcofins(marcada(u"chkSTCofinsSaida") ? 1 : 0);
    T.SetCstcofins(visao_->Texto(u"edtCSTCofinsSaida"_s));
    T.SetAliqcofins(visao_->Valor(u"edtAliqCofinsSaida"_s));
    T.SetStpisEntrada(marcada(u"chkSTPISEntrada") ? 1 : 0);
    T.SetCstpisEntrada(visao_->Texto(u"edtCSTPISEntrada"_s));
    T.SetAliqpisEntrada(visao_->Valor(u"edtAliqPISEntrada"_s));
    T.SetStcofinsEntrada(marcada(u"chkSTCofinsEntrada") ? 1 : 0);
    T.SetCstcofinsEntrada(visao_->Texto(u"edtCSTCofinsEntrada"_s));
    T.SetAliqcofinsEntrada(visao_->Valor(u"edtAliqCofinsEntrada"_s));
    T.SetBloquearAlteracaoEmissaoNF(marcada(u"chkBloqAlteracaoNF"));
    T.SetAlteraValorTagICMSUFDest(marcada(u"chkAlteraValorTagICMSUFDest"));
}
