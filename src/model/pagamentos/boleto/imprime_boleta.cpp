/*
 * Issues the bank slips of a customer's receivables by one of three routes.
 * ImprimeBoletaComMensagem lets the user choose the account and then takes the online route, the
 * text route for matrix printers or the graphic route. The online and graphic routes get their
 * bank numbers from PGeraNossoNumero, the text route from gravarNumeroMatricial. paramRem_ and
 * cadBolC_ hold the collection parameters and the layout of the current run and must be opened
 * before fields are read from them. Interest is computed with the shared ParametrosJuros, which
 * the constructor loads.
 */
#include "model/pagamentos/boleto/imprime_boleta.h"

#include "core/conexao/transacoes.h"
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/bancos/bancos_dao.h"
#include "model/pagamentos/boleto/acbr_boleto_controller.h"
#include "model/pagamentos/boleto/cadbolc_dao.h"
#include "model/pagamentos/boleto/codigo_barras_boleto.h"
#include "model/pagamentos/boleto/consultas_boleta.h"
#include "model/pagamentos/boleto/parametros_boleto.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/boleto/titulo_boleto.h"
#include "model/pagamentos/titulos/docurec.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/parceiros/clientes/clientecontatos_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/parametros_bo.h"
#include "params/financeiro/paramrem.h"
#include "params/financeiro/pararec.h"
#include "platform/pasta_programa.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "rotinas/impressao/configura_impressao.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kMascaraBoleto = QStringLiteral("###,###,##0.00");
// The parentheses belong to the text, because it is placed directly after In in the SQL.
const QString kSituacoesAbertas = QStringLiteral("('1', '3', '5')");

// An invalid date gives an empty text, so the field stays blank on the form.
QString dataBoleto(const QDateTime& Data)
{
    return Data.isValid() ? Data.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Interest is counted from the movement date of the session, not from the clock. A text that is
// not dd/MM/yyyy gives an invalid date.
QDate dataMovimentoBoleto()
{
    return QDate::fromString(ValoresLogin().DataMovimento.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The slip parameters of the logged branch, with the receivables' interest.
struct ParametrosBoleto : TParametrosBoleto {
    // May be null; tipoValorImp and taxaJuros then answer 0, and the fixed message is left out.
    std::shared_ptr<const TPararec> pararec;

    explicit ParametrosBoleto(TSQLConnection* Conexao)
        : TParametrosBoleto(Conexao, ValoresLogin().FilialLogada),
          pararec(TParametrosBO::getInstancia(Conexao)->RetornaPararec())
    {
    }
    // The general setting M is enough by itself. The branch's setting, where 0 means text, is
    // consulted only when porFilial is set.
    bool textoMatricial() const
    {
        if (parafat && parafat->GetTipoimpboleta().trimmed() == QLatin1String("M"))
            return true;
        return porFilial && parafatemp && parafatemp->GetTipoImpBoleto() == 0;
    }
    // Tries 0, 1 and 2 in turn and returns the first value held by either the general or the
    // branch parameters, so the lower number wins: general 2 with branch 1 gives 1. The result is
    // -1 when neither holds one of the three.
    int tipoMensagem() const
    {
        for (int k = 0; k <= 2; ++k)
            if ((parafat && parafat->GetTipomensagemboleta() == k) ||
                (porFilial && parafatemp && parafatemp->GetTipoMensagemBoleto() == k))
                return k;
        return -1;
    }
    int tipoValorImp() const { return pararec ? pararec->GetTipovalorimp() : 0; }
    double taxaJuros() const { return pararec ? pararec->GetTaxajuros() : 0; }
};

// The interest of one day and the fine of a slip's value, computed with no
// grace days for a payment the day after Referencia.
struct JurosBoleto {
    double taxaMensal = 0;
    double taxaDiaria = 0;
    double jurosDia = 0;
    double multa = 0;
};

JurosBoleto calcularJurosBoleto(TSQLConnection* Conexao, TSQLQuery& Doc, double Valor, double TaxaMensal,
                                const QDate& Referencia)
{
    // TaxaMensal serves only for the printed rates. The amounts come from PCalculaJuros, which is
    // not given it.
    JurosBoleto j;
    j.taxaMensal = TaxaMensal;
    // A month counts as 30 days: a monthly rate of 3.00 prints as 0.10 a day.
    j.taxaDiaria = TaxaMensal / 30.0;
    RegParamJuros& parametros = ParametrosJuros();
    // ParametrosJuros is shared by the program, so the grace days are set to zero only for this
    // one calculation. They are put back after success and after an exception alike; otherwise
    // later interest would be computed without them.
    const double carencia = parametros.CarenciaJuros;
    parametros.CarenciaJuros = 0;
    RegJuros resultado;
    try {
        // Referencia is passed as the due date and the following day as the payment date, which
        // makes the result the interest of exactly one day.
        PCalculaJuros(Doc.FieldByName(QStringLiteral("Situacao")).AsString(),
                      Doc.FieldByName(QStringLiteral("CodEmpresa")).AsString(),
                      Doc.FieldByName(QStringLiteral("TipoDocto")).AsString(), Referencia.startOfDay(),
                      Referencia.addDays(1).startOfDay(), Valor, Doc.FieldByName(QStringLiteral("CodDocto")).AsString(),
                      Doc.FieldByName(QStringLiteral("CodCliente")).AsString(), Conexao, resultado);
    } catch (...) {
        parametros.CarenciaJuros = carencia;
        throw;
    }
    parametros.CarenciaJuros = carencia;
    j.jurosDia = resultado.Juros;
    j.multa = resultado.Multa;
    return j;
}

// Replaces each mark wherever it occurs and leaves a text without marks unchanged. The discount
// mark $VTD is not handled here; the graphic route fills it itself.
QString substituirMarcasJuros(QString Texto, const JurosBoleto& J)
{
    Texto.replace(QLatin1String("$TJM"), formatarMascara(kMascaraBoleto, J.taxaMensal));
    Texto.replace(QLatin1String("$TJD"), formatarMascara(kMascaraBoleto, J.taxaDiaria));
    Texto.replace(QLatin1String("$VJD"), formatarMascara(kMascaraBoleto, J.jurosDia));
    Texto.replace(QLatin1String("$VMU"), formatarMascara(kMascaraBoleto, J.multa));
    return Texto;
}

QString campoTexto(TSQLQuery& Q, const char* Nome)
{
    return Q.FieldByName(QLatin1String(Nome)).AsString();
}

// Missing query, closed query, no row and unknown column all give 0, which imprimirCampoMatricial
// reads as a field that the layout does not place.
int campoInteiro(TSQLQuery* Q, const QString& Nome)
{
    if (!Q || !Q->Active() || Q->IsEmpty())
        return 0;
    TField* f = Q->FindField(Nome);
    return f ? f->AsInteger() : 0;
}

QString removerHifens(QString Texto)
{
    return Texto.remove(QLatin1Char('-'));
}

// The bank's width of a new bank number.
int larguraNossoNumero(const QString& CodBanco)
{
    if (CodBanco == QLatin1String("0104"))
        return 15;
    return 11;
}

// A branch code as it may be part of a generator's name.
bool codigoFilialValido(const QString& CodEmpresa)
{
    // The code ends up inside the SQL text of a generator call, so it is limited to one or two
    // plain letters or digits.
    static const QRegularExpression re(QStringLiteral("^[0-9A-Za-z]{1,2}$"));
    return re.match(CodEmpresa).hasMatch();
}

}  // namespace

// ---- bank numbers ----------------------------------------------------------

QString PGeraNossoNumero(TSQLConnection* Conexao, const QString& CodBanco, const QString& Agencia,
                         const QString& Conta, const QString& NossoNumeroAtual, const QString& Carteira,
                         const QString& CodDocto)
{
    Q_UNUSED(Carteira);
    Q_UNUSED(CodDocto);
    const QString filial = ValoresLogin().FilialLogada;
    const auto contas = TParametrosBO::NovaInstancia(Conexao)->ListaParamrem(filial, CodBanco, Agencia, Conta);
    // The empty result is the sign for no parameters; the graphic route then leaves the receivable
    // as it was.
    if (contas.empty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Os parâmetros de cobrança informados não foram encontrados na base dados."));
        return {};
    }
    const QString atual = removerHifens(NossoNumeroAtual.trimmed());
    // A receivable that already has a number keeps it, so printing it again does not use up a new
    // one.
    if (!atual.isEmpty()) {
        // The stored number may carry its check digit. With a hyphen the part before it is taken,
        // 12345678901-2 giving 12345678901; without one, the cut to the bank's width below drops
        // the extra digit.
        const QString semDigito = NossoNumeroAtual.contains(QLatin1Char('-'))
                                      ? NossoNumeroAtual.trimmed().section(QLatin1Char('-'), 0, 0)
                                      : atual;
        // Numbers of bank 0399 are as long as the range from the parameters plus the five digits
        // of the branch's sequence, so a range of five digits gives a width of ten.
        const int largura = CodBanco == QLatin1String("0399") ? contas.front()->GetRangenossonumero().trimmed().size() + 5
                                                              : larguraNossoNumero(CodBanco);
        return semDigito.size() > largura ? semDigito.left(largura) : semDigito;
    }
    // The number is the range followed by the branch's own sequence: range 12345 and generator
    // value 42 give 1234500042. The branch is checked first because it becomes part of the
    // generator's name.
    if (CodBanco == QLatin1String("0399")) {
        if (!codigoFilialValido(filial))
            throw Exception(QStringLiteral("Filial inválida para a faixa de nosso número: ") + filial);
        return contas.front()->GetRangenossonumero().trimmed() +
               FStrZero(QString::number(TConsultasBoleta(Conexao).ProximoNossoNumeroHsbc(filial)), 5);
    }
    // Other banks draw from FProximoNossoNumero, and the value is filled with zeros: 4711 becomes
    // 00000004711 at eleven digits.
    return FStrZero(QString::number(FProximoNossoNumero()), larguraNossoNumero(CodBanco));
}

// Without Resto the result is 11 less the remainder, so remainder 4 gives 7, while remainders 0
// and 1 both give 0. Resto returns the remainder itself, for callers that treat 1 differently, as
// gravarNumeroMatricial does.
int TFImprimeBoleta::FModulo11(const QString& Digitos, int Base, bool Resto)
{
    const int resto = codigoBarrasBoleto::SomaPonderada(Digitos, Base) % 11;
    if (Resto)
        return resto;
    return resto > 1 ? 11 - resto : 0;
}

// Trims the text, replaces accented letters, then cuts or fills it to Tamanho and turns it to
// upper case. Aligned to the left it keeps the beginning, otherwise the end: 9 with width 2 and
// filler 0 becomes 09 when aligned to the right.
QString TFImprimeBoleta::FFormataCampo(const QString& Texto, int Tamanho, const QString& Preenche, bool Esquerda)
{
    // Only a letter or digit can serve as filler; an empty text or a sign falls back to a blank.
    QChar preenche = Preenche.isEmpty() ? QLatin1Char(' ') : Preenche.at(0);
    if (!(preenche.isLetterOrNumber()))
        preenche = QLatin1Char(' ');
    static const QString sinais = QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    // This string and the next are read in parallel, the letter at one index being replaced by the
    // one at the same index. They must keep the same length and order when a letter is added.
    static const QString acentos = QStringLiteral("ÀÁÂÄàáâäÇçÈÉÊËèéêëÌÍÎÏìíîïÑñÒÓÔÖòóôöÙÚÛÜùúûü");
    static const QString trocas = QStringLiteral("AAAAaaaaCcEEEEeeeeIIIIiiiiNnOOOOooooUUUUuuuu");
    QString limpo;
    for (const QChar c : Texto.trimmed()) {
        const ushort u = c.unicode();
        const bool simples = u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                             sinais.contains(c);
        if (simples) {
            limpo += c;
            continue;
        }
        const qsizetype i = acentos.indexOf(c);
        // A character in none of the lists becomes a blank and is not dropped, so the text keeps
        // its length.
        limpo += i >= 0 ? trocas.at(i) : QLatin1Char(' ');
    }
    QString r;
    if (Esquerda)
        r = limpo.left(Tamanho) + QString(qMax<qsizetype>(0, Tamanho - limpo.size()), preenche);
    else
        r = QString(qMax<qsizetype>(0, Tamanho - limpo.size()), preenche) + limpo.right(Tamanho);
    return r.toUpper();
}

// CalculaDigitoNossoNumero takes no arguments and works from the title itself, so the title's
// fields must be filled before this call.
void TFImprimeBoleta::PCompletaNossoNumero(TgbTitulo& Titulo, const QString& CodBanco, const QString& Modelo)
{
    if (CodBanco == QLatin1String("0104")) {
        if (Modelo.trimmed() == QLatin1String("9")) {
            Titulo.NossoNumero = FStrZero(Titulo.NossoNumero, 18);
            Titulo.NossoNumero += QLatin1Char('-') + Titulo.CalculaDigitoNossoNumero();
        } else if (Modelo.trimmed() == QLatin1String("11")) {
            // Gives 17 digits, 14 for registered or 24 for unregistered collection followed by the
            // number filled to fifteen: 123 with registration becomes 14000000000000123.
            Titulo.NossoNumero = (Titulo.ComRegistro ? QStringLiteral("14") : QStringLiteral("24")) +
                                 FStrZero(Titulo.NossoNumero, 15);
        }
    }
    // Bank 0748 is the exception whose number is left without an added check digit.
    if (CodBanco != QLatin1String("0748"))
        Titulo.NossoNumero += Titulo.CalculaDigitoNossoNumero();
}

bool TFImprimeBoleta::FGravaDadosBancarios(const QString& CodEmpresa, const QString& TipoDocto,
                                           const QString& CodDocto, const QString& CodCliente,
                                           const QString& CodBanco, const QString& CodCart, const QString& Agencia,
                                           const QString& Conta, const QString& NossoNumero)
{
    TDocurecDao(cn_).AtualizaDadosBancarios(CodEmpresa, TipoDocto, CodDocto, CodCliente, CodBanco, CodCart, Agencia,
                                            Conta, NossoNumero);
    return true;
}

// Looks at the branch's generator without advancing it and warns the user when few numbers of the
// range remain. An invalid branch code ends the check silently, because no generator name can be
// built from it.
void TFImprimeBoleta::PVerificaRangeHSBC()
{
    const QString filial = ValoresLogin().FilialLogada;
    if (!codigoFilialValido(filial))
        return;
    const auto contasHsbc = TParametrosBO::NovaInstancia(cn_)->ListaParamrem(filial, QStringLiteral("0399"));
    const QString range = contasHsbc.empty() ? QString() : contasHsbc.front()->GetRangenossonumero();
    const int n = TConsultasBoleta(cn_).NossoNumeroHsbcAtual(filial);
    // The warning covers the values 98999 to 99998, that is from 1000 numbers left down to the
    // last one.
    if (n <= 98998 || n >= 99999)
        return;
    const int faltam = 99999 - n;
    if (faltam > 1)
        TMessageUtil::MostrarInformacao(QStringLiteral("Atenção! Faltam %1 emissões de boleto para o fim do Range ")
                                            .arg(faltam) +
                                        range + QStringLiteral(", \rsolicite outro Range ao banco HSBC."));
    else
        TMessageUtil::MostrarInformacao(QStringLiteral("Atenção! Falta %1 emissão de boleto para o fim do Range ")
                                            .arg(faltam) +
                                        range + QStringLiteral(", \rsolicite outro Range ao banco HSBC."));
}

// ---- the module ------------------------------------------------------------

TFImprimeBoleta::TFImprimeBoleta(TSQLConnection* CnMovanta)
    : cn_(CnMovanta), pfEmiBo_(std::make_unique<TPrintFast>())
{
    // Page setup for a matrix printer of 80 columns and 60 lines with no header or footer. The
    // text route widens it to 140 columns for its own forms.
    pfEmiBo_->PageWidth = 80;
    pfEmiBo_->QtLines = 60;
    pfEmiBo_->PageHeader = false;
    pfEmiBo_->LinesHeader = 0;
    pfEmiBo_->LinesFooter = 0;
    pfEmiBo_->PrinterName = pfEpson9pinos;
    pfEmiBo_->Windows().PrintForWindows = false;
    pfEmiBo_->NomeFonte = QStringLiteral("Courier New");
    // Fills the shared interest parameters that calcularJurosBoleto relies on later.
    PCarregaParametrosJuros(cn_, ParametrosJuros());
}

TFImprimeBoleta::~TFImprimeBoleta() = default;

// Inside a caller's run the slips join it and its commit stays the
// caller's; alone, each receivable is committed as it is done.
void TFImprimeBoleta::iniciarTransacao()
{
    PIniciaTransacao(cn_, 1);
}

void TFImprimeBoleta::confirmarTransacao()
{
    PConfirmaTransacao(cn_, 1);
}

void TFImprimeBoleta::cancelarTransacao()
{
    PCancelaTransacao(cn_, 1);
}

// Keeps the first matching row and releases the previous one. Without a match paramRem_ is null,
// which the graphic route reads as empty columns.
void TFImprimeBoleta::abrirParamRem(const QString& CodEmpresa, const QString& CodBanco, const QString& Agencia,
                                    const QString& Conta)
{
    auto contas = TParametrosBO::NovaInstancia(cn_)->ListaParamrem(CodEmpresa, CodBanco, Agencia, Conta);
    paramRem_ = contas.empty() ? nullptr : std::move(contas.front());
}

// The result stays open in cadBolC_ for the whole run, and it may have no row; readers have to
// test for that.
void TFImprimeBoleta::abrirCadBolC(const QString& CodBanco)
{
    cadBolC_ = TCadbolcDao(cn_).AbreLeiaute(CodBanco);
}

bool TFImprimeBoleta::abrirDocumentos(TSQLQuery& Documentos, const QString& CodEmpresa, const QString& CodCliente,
                                      const QString& TipoDocto, const QString& CodDocto)
{
    return TConsultasBoleta(cn_).AbreDocumentos(Documentos, kSituacoesAbertas, CodEmpresa, CodCliente, TipoDocto,
                                                CodDocto);
}

bool TFImprimeBoleta::FCarteiraComRegistro(const QString& Carteira)
{
    return TConsultasBoleta(cn_).CarteiraComRegistro(Carteira);
}

bool TFImprimeBoleta::FLayoutTemDesconto(const QString& CodBanco)
{
    return TCadbolcDao(cn_).LeiauteTemDesconto(CodBanco);
}

// ---- route choice ----------------------------------------------------------

void TFImprimeBoleta::ImprimeBoleta(const QString& TipoDocto, const QString& CodDocto, const QString& CodCliente,
                                    double Acrescimo, const QString& Serie, const QString& NumNf)
{
    ImprimeBoletaComMensagem(TipoDocto, CodDocto, CodCliente, QString(), Acrescimo, Serie, NumNf);
}

void TFImprimeBoleta::ImprimeBoletaComMensagem(const QString& TipoDocto, const QString& CodDocto,
                                               const QString& CodCliente, const QString& Mensagem, double Acrescimo,
                                               const QString& Serie, const QString& NumNf)
{
    // Cleared before the question, so that after the user gives up the member does not still show
    // the account of an earlier run.
    ContaEscolhida = {};
    TContaBoleto conta;
    if (!Registro<IServicosBoleto>::exigido().FEscolheConta(CodDocto, 0, conta))
        return;
    ContaEscolhida = conta;
    const QString codBanco = conta.CodBanco.trimmed();
    if (!codBanco.isEmpty()) {
        const ParametrosBoleto parametros(cn_);
        TBancosDao bancos(cn_);
        std::unique_ptr<TBancos> banco = bancos.RetornarBanco(conta.CodBanco);
        // Online integration is tested first and so wins over the text setting. A bank that is not
        // registered gives a null pointer and goes on to the other two routes.
        if (banco && (banco->GetIntegracaoBoleto() == 1 || banco->GetIntegracaoBoleto() == 2)) {
            FRegistraBoletosOnline(banco.get(), conta.Agencia, conta.Conta, CodCliente, TipoDocto, CodDocto,
                                   conta.Carteira, conta.VariacaoCarteira, conta.NoConvenio, Serie, NumNf,
                                   parametros.tipoBoleto());
        } else if (parametros.textoMatricial()) {
            const QString opcao = Registro<IServicosBoleto>::exigido().EscolheDestino();
            // C leaves without printing, V shows a preview and any other answer prints.
            if (opcao != QLatin1String("C")) {
                pfEmiBo_->Preview = opcao == QLatin1String("V");
                PImprimeBoletaMatricial(conta.CodBanco, conta.VariacaoCarteira, conta.Conta, conta.Agencia, TipoDocto,
                                        CodDocto, CodCliente, conta.Carteira, Acrescimo);
            }
        } else {
            PImprimeBoletaGrafica(conta.CodBanco, conta.Conta, conta.Agencia, TipoDocto, CodDocto, CodCliente,
                                  conta.Carteira, Mensagem, Acrescimo, Serie, NumNf);
        }
    }
    // Done after whichever route was taken, since each of them may have used up numbers of the
    // range.
    if (conta.CodBanco == QLatin1String("0399"))
        PVerificaRangeHSBC();
}

// ---- text route ------------------------------------------------------------

void TFImprimeBoleta::gravarNumeroMatricial(TSQLQuery& Documentos, const QString& CodBanco, const QString& Carteira,
                                            const QString& Agencia, const QString& Conta, QString& NumeroAnterior)
{
    const QString empresa = campoTexto(Documentos, "CodEmpresa");
    const QString tipo = campoTexto(Documentos, "TipoDocto");
    const QString codigo = campoTexto(Documentos, "CodDocto");
    const QString cliente = campoTexto(Documentos, "CodCliente");
    const QString atual = campoTexto(Documentos, "NossoNumero");
    // For banks other than 0237 no number is created: bank, portfolio and account are stored with
    // the number the receivable already has, freed of its hyphens.
    if (CodBanco != QLatin1String("0237")) {
        FGravaDadosBancarios(empresa, tipo, codigo, cliente, CodBanco, Carteira, Agencia, Conta,
                             removerHifens(atual));
        return;
    }
    // A receivable of bank 0237 that already has a number is left untouched, its bank and
    // portfolio included.
    if (!atual.trimmed().isEmpty())
        return;
    if (!TParametrosBO::NovaInstancia(cn_)->ListaParamrem(ValoresLogin().FilialLogada, CodBanco).empty())
        NumeroAnterior = QString::number(FProximoNossoNumero());
    const QString parteCarteira = FFormataCampo(Carteira, 2, QStringLiteral("0"), false);
    const QString parteNumero = FFormataCampo(NumeroAnterior, 11, QStringLiteral("0"), false);
    // The digit is computed over portfolio and number together, 13 digits with weights 2 to 7.
    // Portfolio 09 and number 1 sum to 1 x 2 + 9 x 7 = 65, remainder 10, digit 1, so 000000000011
    // is stored. The raw remainder is needed because 1 is written as P.
    const int resto = FModulo11(parteCarteira + parteNumero, 7, true);
    const QString digito = resto == 0 ? QStringLiteral("0") : resto == 1 ? QStringLiteral("P")
                                                                         : QString::number(11 - resto);
    FGravaDadosBancarios(empresa, tipo, codigo, cliente, CodBanco, Carteira, Agencia, Conta, parteNumero + digito);
}

// Prints one field where the layout puts it: Lin is the number of lines to move down from the
// previous field and Col1 the column. Since the position only moves forward, the calls have to
// follow the order of the fields on the form.
void TFImprimeBoleta::imprimirCampoMatricial(const QString& Campo, const QString& Texto, const QString& TextoCol2)
{
    const int lin = campoInteiro(cadBolC_.get(), QStringLiteral("Lin") + Campo);
    const int col1 = campoInteiro(cadBolC_.get(), QStringLiteral("Col1") + Campo);
    // Both at 0 means that the layout leaves the field out. A line of 0 with a column set prints
    // on the current line.
    if (lin == 0 && col1 == 0)
        return;
    TMotorImpressaoPrintFast motor(*pfEmiBo_);
    PSaltaLinhas(motor, lin);
    pfEmiBo_->ImprimeTexto(QString(), Texto, col1, false);
    // Two forms side by side get the field a second time at column Col2. A null TextoCol2 repeats
    // the first text, whereas one that is empty but not null is printed as it is.
    if (campoInteiro(cadBolC_.get(), QStringLiteral("NumBolLinhas")) == 2)
        pfEmiBo_->ImprimeTexto(QString(), TextoCol2.isNull() ? Texto : TextoCol2,
                               campoInteiro(cadBolC_.get(), QStringLiteral("Col2") + Campo), false);
}

void TFImprimeBoleta::PImprimeBoletaMatricial(const QString& CodBanco, const QString& VariacaoCarteira,
                                              const QString& Conta, const QString& Agencia, const QString& TipoDocto,
                                              const QString& CodDocto, const QString& CodCliente,
                                              const QString& Carteira, double Acrescimo)
{
    Q_UNUSED(VariacaoCarteira);
    pfEmiBo_->PageWidth = 140;
    abrirCadBolC(FStrZero(CodBanco, 4));
    // The user's printer setup runs only when both objects were supplied. Giving up there leaves
    // before the print job is started.
    if (RelatorP && RlPadrao) {
        TMotorImpressaoPrintFast motor(*pfEmiBo_);
        if (!FConfiguraImpressao(motor, QStringLiteral("FImprimeBoleta"), RelatorP, RlPadrao, 0,
                                 QStringLiteral("FImprimeBoleta")))
            return;
        // Set again after the setup, so that the forms are printed without a page header whatever
        // was chosen there.
        pfEmiBo_->PageHeader = false;
    }
    if (!pfEmiBo_->IniciaImpressao())
        throw Exception(QStringLiteral("Não foi possível iniciar a impressão dos boletos."));
    TSQLQuery docs(cn_);
    // The print job is already open at this point, so it has to be closed even when there is
    // nothing to print.
    if (!abrirDocumentos(docs, ValoresLogin().FilialLogada, CodCliente, TipoDocto, CodDocto)) {
        pfEmiBo_->NovaPagina();
        pfEmiBo_->FinalizaImpressao();
        return;
    }
    const ParametrosBoleto parametros(cn_);
    // Gives an empty text when the bank has no layout, where reading a column would have no row to
    // read from.
    const auto cad = [this](const char* Coluna) {
        return cadBolC_->IsEmpty() ? QString() : cadBolC_->FieldByName(QLatin1String(Coluna)).AsString();
    };
    QString numeroAnterior;
    for (docs.First(); !docs.Eof(); docs.Next()) {
        // Each receivable's bank data is saved before its form is printed. A failure here ends the
        // whole run, unlike in the graphic route, which goes on with the next receivable.
        try {
            iniciarTransacao();
            gravarNumeroMatricial(docs, CodBanco, Carteira, Agencia, Conta, numeroAnterior);
            confirmarTransacao();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao gravar o banco e a carteira do documento ") +
                                        campoTexto(docs, "TipoDocto") + QLatin1Char(' ') +
                                        campoTexto(docs, "CodDocto") + QLatin1Char('\r') +
                                        QString::fromUtf8(e.what()));
            cancelarTransacao();
            return;
        }

        // A new query for each receivable, because AbreCliente adds its statement without clearing
        // the text.
        TSQLQuery cliente(cn_);
        TConsultasBoleta(cn_).AbreCliente(cliente, campoTexto(docs, "CodCliente"));
        const auto cli = [&cliente](const char* Coluna) {
            return cliente.IsEmpty() ? QString() : cliente.FieldByName(QLatin1String(Coluna)).AsString();
        };

        // What is still owed: 500.00 less 20.00 discount, 100.00 paid and 30.00 returned prints as
        // 350.00.
        const double valor = docs.FieldByName(QStringLiteral("ValorDocto")).AsFloat() -
                             docs.FieldByName(QStringLiteral("ValorDesc")).AsFloat() -
                             docs.FieldByName(QStringLiteral("ValorPago")).AsFloat() -
                             docs.FieldByName(QStringLiteral("ValorDevol")).AsFloat();

        // The installment among the open receivables of the same order.
        TSQLQuery parcelas(cn_);
        TConsultasBoleta(cn_).AbreParcelas(parcelas, kSituacoesAbertas, campoTexto(docs, "NumOrd"));
        int quantidade = 0;
        int posicao = 0;
        double somaParcelas = 0;
        // Counts the open installments of the order, sums their full values and notes where this
        // receivable stands. The third of five prints as 3/5; installments that are no longer open
        // are not in the list and shift the count.
        for (parcelas.First(); !parcelas.Eof(); parcelas.Next()) {
            ++quantidade;
            somaParcelas += parcelas.FieldByName(QStringLiteral("ValorDocto")).AsFloat();
            // The test for 0 keeps the first match. Codes are compared trimmed, so that padding in
            // the column does not hide a match.
            if (posicao == 0 && campoTexto(parcelas, "CodEmpresa") == campoTexto(docs, "CodEmpresa") &&
                campoTexto(parcelas, "TipoDocto") == campoTexto(docs, "TipoDocto") &&
                campoTexto(parcelas, "CodDocto").trimmed() == campoTexto(docs, "CodDocto").trimmed())
                posicao = quantidade;
        }

        TSQLQuery moeda(cn_);
        TConsultasBoleta(cn_).AbreMoeda(moeda, campoTexto(docs, "CodMoeda"));

        // The layout's species goes before the type of the receivable, which is used only when the
        // layout has none.
        const QString especie = cad("Especie").isEmpty() ? campoTexto(docs, "TipoDocto") : cad("Especie");
        imprimirCampoMatricial(QStringLiteral("LocPag"), cad("LocalDePag"));
        imprimirCampoMatricial(QStringLiteral("Venc"),
                               dataBoleto(docs.FieldByName(QStringLiteral("Dt_Vencimento")).AsDateTime()));
        imprimirCampoMatricial(QStringLiteral("Emissao"),
                               dataBoleto(docs.FieldByName(QStringLiteral("Dt_Emissao")).AsDateTime()));
        imprimirCampoMatricial(QStringLiteral("Doc"), campoTexto(docs, "CodDocto"));
        imprimirCampoMatricial(QStringLiteral("EspDoc"), especie);
        imprimirCampoMatricial(QStringLiteral("Aceite"), cad("Aceite"));
        imprimirCampoMatricial(QStringLiteral("Carteira"), campoTexto(docs, "CodCart"));
        imprimirCampoMatricial(QStringLiteral("EspMoe"), moeda.IsEmpty() ? QString() : campoTexto(moeda, "Simbolo"));
        imprimirCampoMatricial(QStringLiteral("Quantidade"), QStringLiteral("%1/%2").arg(posicao).arg(quantidade));
        imprimirCampoMatricial(QStringLiteral("ValorQuant"), formatarMascara(QStringLiteral("0.00"), somaParcelas));
        imprimirCampoMatricial(QStringLiteral("ValorTotal"), formatarMascara(kMascaraBoleto, valor));

        const JurosBoleto juros =
            calcularJurosBoleto(cn_, docs, valor, parametros.taxaJuros(), dataMovimentoBoleto());
        bool observacaoImpressa = false;
        for (int n = 1; n <= 4; ++n) {
            // The temporary byte array lives until the end of this statement, which is long enough
            // for cad to read the name from it.
            QString texto = cad(QStringLiteral("Inst%1").arg(n).toLatin1().constData());
            // A text from the layout gets its interest marks filled in. The first empty
            // instruction that has a place on the form takes the receivable's observation instead,
            // and the flag keeps it from being printed twice: with Inst1 filled and Inst2 and
            // Inst3 empty, it appears at Inst2.
            if (!texto.isEmpty())
                texto = substituirMarcasJuros(texto, juros);
            else if (!observacaoImpressa && (campoInteiro(cadBolC_.get(), QStringLiteral("LinInst%1").arg(n)) != 0 ||
                                             campoInteiro(cadBolC_.get(), QStringLiteral("Col1Inst%1").arg(n)) != 0)) {
                texto = campoTexto(docs, "Observacao");
                observacaoImpressa = true;
            }
            imprimirCampoMatricial(QStringLiteral("Inst%1").arg(n), texto);
        }
        imprimirCampoMatricial(QStringLiteral("Acres"), formatarMascara(QStringLiteral("#,##0.00"), Acrescimo));
        imprimirCampoMatricial(QStringLiteral("SacCodigo"), cli("CodCliente"));
        imprimirCampoMatricial(QStringLiteral("SacNome"), cli("Nome"));
        imprimirCampoMatricial(QStringLiteral("SacEnd"), cli("EnderecoCob") + QLatin1Char(' ') + cli("BairroCob") +
                                                             QStringLiteral(" CEP: ") + cli("CepCob"));
        QString cidade;
        QString estado;
        TConsultasBoleta(cn_).LeCidade(cli("CodCidadeCob"), cidade, estado);
        const QString local = cidade + QLatin1Char('-') + estado;
        imprimirCampoMatricial(QStringLiteral("SacCidCPFCGC"),
                               local + QStringLiteral(" CNPJ/CPF:") + cli("CGCCPF") + QStringLiteral(" INSC.EST: ") +
                                   cli("InscEst"),
                               local + QStringLiteral(" CNPJ/CPF") + cli("CGCCPF") + QStringLiteral(" INSC.EST: ") +
                                   cli("InscEst"));
        TMotorImpressaoPrintFast motor(*pfEmiBo_);
        // Moves from the end of this form to the start of the next one, by the distance given in
        // the layout.
        PSaltaLinhas(motor, campoInteiro(cadBolC_.get(), QStringLiteral("LinEntreBol")));
    }
    pfEmiBo_->NovaPagina();
    pfEmiBo_->FinalizaImpressao();
}

// ---- graphic route ---------------------------------------------------------

void TFImprimeBoleta::PImprimeBoletaGrafica(const QString& CodBanco, const QString& Conta, const QString& Agencia,
                                            const QString& TipoDocto, const QString& CodDocto,
                                            const QString& CodCliente, const QString& Carteira,
                                            const QString& Mensagem, double Acrescimo, const QString& Serie,
                                            const QString& NumNf)
{
    const QString filial = ValoresLogin().FilialLogada;
    abrirParamRem(filial, CodBanco, Agencia, Conta);
    // Reads a parameter column by name and gives an empty text when no parameters were found, so
    // the tests below need no null check.
    const auto rem = [this](const char* Coluna) {
        return paramRem_ ? paramRem_->Valor(QLatin1String(Coluna)) : QString();
    };
    // Bank 0104 needs either a portfolio type, where -1 counts as not set, or one of the models 2,
    // 9 and 11. The run ends here, before the destination is asked for and any number is drawn.
    if (CodBanco == QLatin1String("0104")) {
        const QString tipo = rem("TIPOCARTEIRA").trimmed();
        const QString modelo = rem("MODELO").trimmed();
        if ((tipo.isEmpty() || tipo == QLatin1String("-1")) && modelo != QLatin1String("2") &&
            modelo != QLatin1String("9") && modelo != QLatin1String("11")) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "O tipo de carteira a ser utilizada na boleta ainda não foi configurado, verifique as configurações "
                "nos parâmetros de cobrança eletrônica: Ostrivel > Menu > Cobrança Eletrônica > Parâmetros de "
                "Cobrança"));
            return;
        }
    }
    // Bank 0001 prints the portfolio with its variation, 17 and 019 as 17-019. This is only the
    // printed text; the plain Carteira is what gets stored in the receivable.
    const QString carteiraTexto = CodBanco == QLatin1String("0001") && !rem("VARIACAOCARTEIRA").isEmpty()
                                      ? Carteira + QLatin1Char('-') + rem("VARIACAOCARTEIRA")
                                      : Carteira;
    const bool comRegistro = FCarteiraComRegistro(Carteira);
    // Asked once for the whole run and applied after the loop, when all the slips are ready.
    const QString opcao = Registro<IServicosBoleto>::exigido().EscolheDestino();
    abrirCadBolC(CodBanco);
    const auto cad = [this](const QString& Coluna) {
        return cadBolC_->IsEmpty() ? QString() : cadBolC_->FieldByName(Coluna).AsString();
    };
    TSQLQuery docs(cn_);
    if (!abrirDocumentos(docs, filial, CodCliente, TipoDocto, CodDocto))
        return;
    const ParametrosBoleto parametros(cn_);
    // Types 0 and 1 collect the slips inside boleta, type 2 collects copies in carne to make a
    // booklet.
    const int k = parametros.tipoBoleto();
    std::vector<TgbTitulo> carne;

    TSQLQuery filiais(cn_);
    TConsultasBoleta(cn_).AbreFilial(filiais, filial);

    // One object serves all receivables, because AdicionaBoleto gathers the batch in it. Its
    // fields keep the values of the previous receivable until they are set again, so a field
    // filled under a condition also needs its other case.
    TgbTitulo boleta;
    for (docs.First(); !docs.Eof(); docs.Next()) {
        try {
            iniciarTransacao();
            TSQLQuery cliente(cn_);
            TConsultasBoleta(cn_).AbreCliente(cliente, campoTexto(docs, "CodCliente"));
            const auto cli = [&cliente](const char* Coluna) {
                return cliente.IsEmpty() ? QString() : cliente.FieldByName(QLatin1String(Coluna)).AsString();
            };
            boleta.Cedente.ContaBancaria.Banco = FStrZero(CodBanco, 4).mid(1, 3);
            abrirParamRem(filial, CodBanco, Agencia, Conta);
            // All receivables of the run share this account, so the whole run ends here and does
            // not just skip one of them.
            if (rem("AGENCIA").isEmpty() || rem("CONTA").isEmpty() || rem("DIGCONTA").isEmpty()) {
                cancelarTransacao();
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Atenção!\rFavor verificar os campos de Agência e Conta no menu \"Movimento --> "
                                   "Cobrança Eletrônica --> Parâmetros de Cobrança\" pois os mesmos não estão "
                                   "preenchidos corretamente. Cadastre-os primeiramente antes de imprimir a boleta."));
                return;
            }
            boleta.CodigoEmpresa = filial;
            // Bank 0399 is written without hyphens: branch office 1234 with digit 5 becomes 12345
            // and a blank there, and 1234-5 for the other banks. The beneficiary is cleared for
            // it.
            if (CodBanco != QLatin1String("0399")) {
                boleta.Cedente.ContaBancaria.CodigoAgencia = rem("AGENCIA") + QLatin1Char('-') + rem("DIGAGEN");
                boleta.Cedente.CodigoCedente = rem("CONTA") + QLatin1Char('-') + rem("DIGCONTA");
                boleta.Cedente.CodigoBeneficiario = rem("CODBENEFICIARIO");
            } else {
                boleta.Cedente.ContaBancaria.CodigoAgencia = rem("AGENCIA") + rem("DIGAGEN") + QLatin1Char(' ');
                boleta.Cedente.CodigoCedente = rem("CONTA") + rem("DIGCONTA");
                boleta.Cedente.CodigoBeneficiario.clear();
            }
            boleta.Cedente.ContaBancaria.NumeroConta = boleta.Cedente.CodigoCedente;
            if (!filiais.IsEmpty()) {
                boleta.Cedente.Nome = campoTexto(filiais, "RazaoSocial");
                boleta.Cedente.Endereco.Rua = campoTexto(filiais, "Endereco");
                boleta.Cedente.Endereco.Numero = campoTexto(filiais, "Numero");
            }
            if (CodBanco == QLatin1String("0748"))
                boleta.Cedente.ContaBancaria.PostoCoop = rem("POSTOCOOPERATIVASICREDI");

            boleta.NossoNumero = PGeraNossoNumero(cn_, FStrZero(CodBanco, 4), rem("AGENCIA"), rem("CONTA"),
                                                  campoTexto(docs, "NossoNumero"), Carteira, CodDocto);
            if (boleta.NossoNumero.isEmpty()) {
                // Without collection parameters there is no number to print:
                // the receivable keeps what it had (the warning was shown).
                cancelarTransacao();
                continue;
            }

            boleta.LocalPagamento = cad(QStringLiteral("LocalDePag"));
            boleta.DataVencimento = docs.FieldByName(QStringLiteral("Dt_Vencimento")).AsDateTime().date();
            boleta.DataDocumento = docs.FieldByName(QStringLiteral("Dt_Emissao")).AsDateTime().date();
            boleta.SeuNumero = campoTexto(docs, "CodDocto");
            boleta.EspecieDocto = QStringLiteral("DM");
            boleta.Aceite = QStringLiteral("N");
            boleta.Carteira = CodBanco == QLatin1String("0399") ? QStringLiteral("CSB") : carteiraTexto;
            boleta.ComRegistro = comRegistro;
            boleta.EspecieMoeda = CodBanco == QLatin1String("0399") ? QStringLiteral("REAL") : QStringLiteral("R$");
            boleta.ModeloCobranca = rem("MODELO").trimmed().toInt();
            boleta.UsodoBanco = CodBanco == QLatin1String("0409")
                                    ? (comRegistro ? QStringLiteral("CVT 5539-5") : QStringLiteral("CVT 7744-5"))
                                    : QString();
            const double desconto = docs.FieldByName(QStringLiteral("ValorDesc")).AsFloat();
            const double pagoDevolvido = docs.FieldByName(QStringLiteral("ValorPago")).AsFloat() +
                                         docs.FieldByName(QStringLiteral("ValorDevol")).AsFloat();
            const int tipoValor = parametros.tipoValorImp();
            // Type 1 shows the value with the discount still in it and leaves Acrescimo out; any
            // other type deducts the discount and adds Acrescimo. With 1000.00, discount 50.00,
            // 200.00 paid and Acrescimo 10.00 the slip shows 800.00 or 760.00.
            boleta.ValorDocumento = tipoValor == 1
                                        ? docs.FieldByName(QStringLiteral("ValorDocto")).AsFloat() - pagoDevolvido
                                        : docs.FieldByName(QStringLiteral("ValorDocto")).AsFloat() - desconto -
                                              pagoDevolvido + Acrescimo;

            QDate referencia = dataMovimentoBoleto();
            // A movement date on a weekend is moved to Monday, two days on from Saturday and one
            // from Sunday, before the interest is computed.
            if (referencia.dayOfWeek() == Qt::Saturday)
                referencia = referencia.addDays(2);
            else if (referencia.dayOfWeek() == Qt::Sunday)
                referencia = referencia.addDays(1);
            JurosBoleto juros =
                calcularJurosBoleto(cn_, docs, boleta.ValorDocumento, parametros.taxaJuros(), referencia);

            // Emptied for each receivable, because boleta still holds the instructions of the
            // previous one.
            boleta.Instrucoes.clear();
            if (!Mensagem.isEmpty())
                boleta.Instrucoes << Mensagem;
            const bool inst1ComDesconto = cad(QStringLiteral("Inst1")).contains(QLatin1String("$VTD"));
            for (int n = 1; n <= 4; ++n) {
                QString texto = cad(QStringLiteral("Inst%1").arg(n));
                // An instruction about the discount is left out when there is none, so the slip
                // does not announce a discount of 0,00.
                if (texto.contains(QLatin1String("$VTD")) && desconto == 0)
                    texto.clear();
                if (texto.trimmed().isEmpty())
                    continue;
                // Type 1 prints the layout's instructions. Type 0, whose value already has the
                // discount taken off, prints them only when Inst1 does not mention it; any other
                // type prints none of them.
                if (tipoValor == 1 || (tipoValor == 0 && !inst1ComDesconto)) {
                    texto = substituirMarcasJuros(texto, juros);
                    texto.replace(QLatin1String("$VTD"), formatarMascara(kMascaraBoleto, desconto));
                    boleta.Instrucoes << texto;
                }
            }
            // The value still includes the discount here and no instruction of the layout names
            // it, so this sentence is what tells the cashier to grant it.
            if (tipoValor == 1 && !FLayoutTemDesconto(CodBanco) && desconto > 0)
                boleta.Instrucoes << QStringLiteral("Sr. Caixa conceder desconto de ") +
                                         formatarMascara(kMascaraBoleto, desconto);
            // Adds the fixed message for 0 and the receivable's observation for 1; 2 and -1 add
            // nothing.
            const int tipoMensagem = parametros.tipoMensagem();
            if (tipoMensagem == 0 && parametros.pararec)
                boleta.Instrucoes << parametros.pararec->GetMensagemfixaboleta();
            else if (tipoMensagem == 1)
                boleta.Instrucoes << campoTexto(docs, "Observacao");

            boleta.Sacado.Nome = ClasseClienteNoSacado ? cli("CodCliente") + QLatin1Char('/') + cli("CodClasCli") +
                                                             QStringLiteral(" - ") + cli("Nome")
                                                       : cli("CodCliente") + QStringLiteral(" - ") + cli("Nome");
            boleta.Sacado.PessoaJuridica = cli("Pessoa_FJ") == QLatin1String("J");
            boleta.Sacado.NumeroCPFCGC = cli("CGCCPF");
            // The street of the billing address decides for the whole address, so the two are
            // never mixed: with a billing street but no billing district, the district stays
            // empty.
            const bool cobranca = !cli("EnderecoCob").isEmpty();
            boleta.Sacado.Endereco.Rua = cobranca ? cli("EnderecoCob") : cli("Endereco");
            boleta.Sacado.Endereco.Bairro = cobranca ? cli("BairroCob") : cli("Bairro");
            boleta.Sacado.Endereco.CEP = (cobranca ? cli("CEPCob") : cli("CEP")).left(8);
            boleta.Sacado.Endereco.Estado = (cobranca ? cli("EstadoCob") : cli("Estado")).left(2);
            QString cidade;
            QString estado;
            TConsultasBoleta(cn_).LeCidade(cobranca ? cli("CodCidadeCob") : cli("CodCidade"), cidade, estado);
            boleta.Sacado.Endereco.Cidade = cidade;

            boleta.LocalProprio = !rem("LOCALPAGAMENTOBOLETO").trimmed().isEmpty();
            // Replaces the place of payment taken from the layout above. LocalProprio is passed on
            // so that AdicionaBoleto knows about it.
            if (boleta.LocalProprio)
                boleta.LocalPagamento = rem("LOCALPAGAMENTOBOLETO").trimmed();

            boleta.LeiauteAlternativo = k == 0;
            if (k == 0 || k == 1) {
                boleta.Convenio = rem("NOCONVENIO");
                // With a leading agreement, bank 0104 gets both in eleven digits: leader 12 and
                // agreement 345 give 01200000345.
                if (CodBanco == QLatin1String("0104") && !rem("CONVENIOLIDER").isEmpty())
                    boleta.Convenio = FStrZero(rem("CONVENIOLIDER"), 3) + FStrZero(rem("NOCONVENIO"), 8);
            }
            // Has to come after portfolio and registration are set, which the number may depend
            // on, and before the slip joins the batch, so that the finished number is the one
            // printed.
            PCompletaNossoNumero(boleta, CodBanco, rem("MODELO"));
            if (k == 0 || k == 1)
                boleta.AdicionaBoleto(k == 0 && parametros.agrupar(), boleta.LocalProprio);
            else if (k == 2)
                carne.push_back(boleta);
            // Ends the part that prepared the slip. The bank data is written in a transaction of
            // its own, so a failure there undoes only that update.
            confirmarTransacao();
            iniciarTransacao();
            // Stores the completed number with its check digit but without hyphens.
            // PGeraNossoNumero cuts the digit off again when the slip is printed another time.
            FGravaDadosBancarios(campoTexto(docs, "CodEmpresa"), campoTexto(docs, "TipoDocto"),
                                 campoTexto(docs, "CodDocto"), campoTexto(docs, "CodCliente"), CodBanco, Carteira,
                                 rem("AGENCIA"), rem("CONTA"), removerHifens(boleta.NossoNumero));
            confirmarTransacao();
        } catch (const std::exception& e) {
            // The error is shown for this receivable only, and the loop goes on with the next one.
            TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro ao emitir a boleta.\r") +
                                      QString::fromUtf8(e.what()));
            cancelarTransacao();
        }
    }

    const QString pasta = PastaPDF.isEmpty() ? plataforma::pastaPrograma() : PastaPDF;
    // Reserves a file for the run. GeraPDF takes folder and name apart, while GeraPDFTitulos takes
    // the whole path.
    const QString caminho = TgbTitulo::ReservaArquivoPDF(pasta);
    const QString arquivo = QFileInfo(caminho).fileName();
    bool gerado = false;
    if (k == 0 || k == 1) {
        if (opcao == QLatin1String("V") || opcao == QLatin1String("I"))
            Registro<IServicosBoleto>::exigido().ImprimirBoletos(boleta.Lote(), parametros.impressora(),
                                                    opcao == QLatin1String("V"));
        gerado = boleta.GeraPDF(0, pasta, arquivo);
    } else if (k == 2) {
        // The booklet: every slip of the run in the one file.
        if (opcao == QLatin1String("V") || opcao == QLatin1String("I"))
            Registro<IServicosBoleto>::exigido().ImprimirBoletos(carne, parametros.impressora(), opcao == QLatin1String("V"));
        gerado = TgbTitulo::GeraPDFTitulos(carne, caminho);
    }
    // The e-mail needs the invoice, so without series or number the slip is only printed.
    if (gerado && !Serie.isEmpty() && !NumNf.isEmpty())
        PEnviaBoletoEmail(Serie, NumNf, caminho);
    // The file serves only as an attachment and is removed whether or not it was completed.
    QFile::remove(caminho);
}

// ---- e-mail ----------------------------------------------------------------

QString TFImprimeBoleta::FCorpoEmailBoleto(const QString& Contato, const QString& Nome, const QString& NumNf) const
{
    // Greets the contact person, or the customer by name when the contact is blank.
    return QStringLiteral("Sr(a) ") + (Contato.trimmed().isEmpty() ? Nome : Contato) +
           QStringLiteral("\r\n\r\n\r\nSegue anexo o boleto referente a nota fiscal de número ") + NumNf +
           QStringLiteral(".\r\n\r\n\r\nAtenciosamente,\r\n") + ValoresLogin().Empresa;
}

// Sends the slip to the customer's own address and to those of the contacts marked by
// EmailsBoleto. All addresses are handed over in one call, and the failures are gathered into a
// single exception at the end, so that one bad address does not keep the others from being tried.
void TFImprimeBoleta::PEnviaBoletoEmail(const QString& Serie, const QString& NumNf, const QString& Arquivo)
{
    TSQLQuery nota(cn_);
    TConsultasBoleta consultas(cn_);
    consultas.AbreClienteDaNota(nota, ValoresLogin().FilialLogada, NumNf, Serie);
    // With no such invoice, or no customer for it, there is nobody to write to, and the method
    // ends without an error.
    if (nota.IsEmpty())
        return;
    QStringList enderecos{campoTexto(nota, "Email")};
    enderecos << TClientecontatosDao(cn_).EmailsBoleto(campoTexto(nota, "CodCliente"));
    // The form sends every address of the run; an empty address is never
    // handed to it and fails here.
    const QString assunto = QStringLiteral("Boleto referente a nota fiscal de número: ") + NumNf;
    const QString corpo = FCorpoEmailBoleto(campoTexto(nota, "Contato"), campoTexto(nota, "Nome"), NumNf);
    QList<TEmailBoleto> mensagens;
    for (const QString& endereco : enderecos)
        if (!endereco.trimmed().isEmpty())
            mensagens << TEmailBoleto{endereco.trimmed(), assunto, corpo, Arquivo.trimmed()};
    const QStringList motivos =
        mensagens.isEmpty() ? QStringList() : Registro<IServicosBoleto>::exigido().EnviarEmails(mensagens);
    QStringList falhas;
    qsizetype enviada = 0;
    // motivos has one entry per message sent, not per address, so the index moves only for
    // addresses that are not blank. With a first address, a blank one and a third, the third takes
    // entry 1. An empty or missing entry counts as sent.
    for (const QString& endereco : enderecos) {
        const QString falha = endereco.trimmed().isEmpty() ? QStringLiteral("Endereço de e-mail não informado.")
                                                           : motivos.value(enviada++);
        if (!falha.isEmpty())
            falhas << QStringLiteral("Falha ao enviar e-mail para \"") + endereco + QStringLiteral("\". Motivo: ") +
                          falha;
    }
    if (!falhas.isEmpty())
        throw Exception(falhas.join(QStringLiteral("\r\n")));
}

// ---- online route ----------------------------------------------------------

bool TFImprimeBoleta::FRegistraBoletosOnline(const TBancos* Banco, const QString& Agencia, const QString& Conta,
                                             const QString& CodCliente, const QString& TipoDocto,
                                             const QString& CodDocto, const QString& Carteira,
                                             const QString& VariacaoCarteira, const QString& Convenio,
                                             const QString& Serie, const QString& NumNf, int Layout)
{
    if (!Banco)
        return false;
    bool resultado = false;
    // A controller set from outside takes precedence; otherwise the shared one is used, created on
    // this connection if it does not exist yet.
    IControladorBoleto* controlador = Controlador ? Controlador : TACBrBoletoController::get(cn_);
    const QString filial = ValoresLogin().FilialLogada;
    TDocurecDao dao(cn_);
    const bool visualizar = Registro<IServicosBoleto>::exigido().EscolheDestino() == QLatin1String("V");
    std::unique_ptr<TColDocurec> lista;
    try {
        // Takes every receivable whose situation is not 2, and Like lets CodDocto cover several
        // installments. They are numbered, registered and printed in order of due date.
        lista = dao.RetornarLista(TCondicaoSQL(
            QStringLiteral("WHERE SITUACAO <> '2'   AND DOCUREC.CODEMPRESA = :PCODEMPRESA AND DOCUREC.CODCLIENTE = "
                           ":PCODCLIENTE AND DOCUREC.TIPODOCTO  = :PTIPODOCTO AND DOCUREC.CODDOCTO LIKE :PCODDOCTO "
                           "ORDER BY DT_VENCIMENTO "),
            {{QStringLiteral("PCODEMPRESA"), filial},
             {QStringLiteral("PCODCLIENTE"), CodCliente},
             {QStringLiteral("PTIPODOCTO"), TipoDocto},
             {QStringLiteral("PCODDOCTO"), CodDocto}}));
        if (!lista || lista->Count() == 0)
            return false;
        // The controller has already told the user why it failed. This return and the one above
        // leave before the transaction is opened, so there is nothing to cancel.
        if (!controlador->FConfiguraBoleto(filial, Banco->GetCodbanco(), Layout, Convenio, VariacaoCarteira, Conta,
                                           Agencia))
            return false;
        // One transaction covers numbering, updates, printing and mailing for the whole list; an
        // exception in any of them cancels it.
        iniciarTransacao();
        // Bank data and number are first set in memory, because the controller builds each request
        // from the document. They reach the database only through Atualizar, after the service has
        // answered.
        for (int i = 0; i < lista->Count(); ++i) {
            TDocurec* doc = lista->GetItem(i);
            doc->SetCodbanco(Banco->GetCodbanco());
            doc->SetAgencia(Agencia);
            doc->SetConta(Conta);
            doc->SetCodcart(Carteira);
            doc->SetNossonumero(PGeraNossoNumero(cn_, Banco->GetCodbanco(), Agencia, Conta, doc->GetNossonumero(),
                                                 Carteira, doc->GetCoddocto()));
        }
        QList<TErroBoletoACBr> erros;
        resultado = controlador->RegistrarOnline(*lista, erros);
        // Reached only when the service answered for every document, though some of the answers
        // may be refusals.
        if (resultado) {
            for (int i = 0; i < lista->Count(); ++i) {
                TDocurec* doc = lista->GetItem(i);
                // A document still at 0 was refused. It loses the bank data given to it above, so
                // that no unregistered number is stored for it.
                if (doc->GetStatus_Boleto() != 0)
                    continue;
                doc->SetCodbanco(QStringLiteral("9999"));
                doc->SetAgencia(QString());
                doc->SetConta(QString());
                doc->SetNossonumero(QString());
                doc->SetCodcart(QStringLiteral("999"));
                const QString codigo = doc->GetCoddocto().trimmed();
                // Added next to the service's own messages, which may name only a field, so that
                // the list shown to the user also names the document.
                erros << TErroBoletoACBr{
                    QStringLiteral("Não foi possível registrar o boleto do documento ") + codigo + QLatin1Char('.'),
                    QStringLiteral("Ao tentar registar o boleto do documento ") + codigo +
                        QStringLiteral(" a API do banco apresentou instabilidade. Acesse a rotina \"Relatório "
                                       "Emissão de Boleto Manual\" e tente emitir o boleto novamente.")};
            }
            // Saves accepted and refused documents alike, the latter with their bank data cleared.
            for (int i = 0; i < lista->Count(); ++i)
                dao.Atualizar(*lista->GetItem(i));
        }
        if (!erros.isEmpty()) {
            // One error is enough to make the result false and to print nothing in this run,
            // although the accepted documents have been saved as registered.
            resultado = false;
            // The list of problems is shared by the program, so it is emptied before use and again
            // at the end of the method.
            listaInconsistencias::Limpar();
            for (int i = 0; i < erros.size(); ++i)
                listaInconsistencias::Adicionar(QString::number(i + 1), QStringLiteral("Erro ao registrar boleto(s) on-line"),
                                                erros.at(i).Mensagem, erros.at(i).Campo, 1,
                                                QStringLiteral("Problema ao registrar boleto(s)"));
            listaInconsistencias::Exibir();
        } else if (resultado) {
            const ParametrosBoleto parametros(cn_);
            if (controlador->Imprimir(*lista, parametros.impressora(), visualizar)) {
                // Written only after Imprimir has reported slips to print.
                const QString arquivo = controlador->GerarPDF(*lista);
                if (!Serie.isEmpty() && !NumNf.isEmpty() && !arquivo.isEmpty() && QFile::exists(arquivo)) {
                    // The messages refer to the file by its path, so it may be removed only after
                    // they have been sent.
                    PEnviaBoletoEmail(Serie, NumNf, arquivo);
                    QFile::remove(arquivo);
                }
            }
        }
        confirmarTransacao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro ao emitir o boleto.\r") + QString::fromUtf8(e.what()));
        cancelarTransacao();
    }
    listaInconsistencias::Limpar();
    return resultado;
}
