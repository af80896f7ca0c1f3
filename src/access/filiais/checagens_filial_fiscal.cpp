// The branch register's checks of its fiscal and accounting settings: the
// NFS-e series and the ISS Digital access, the accountant and the treasury
// account, the referenced process of the C111 setting, and the tax regime
// with its defaults.

#include "access/filiais/checagens_filial.h"

#include "access/filiais/cadastro_filiais_dao.h"
#include "access/filiais/dados_fiscais_filial_dao.h"
#include "access/filiais/series_nfse_filial.h"
#include "access/filiais/tributos_filial.h"
#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "refdata/filiais/config_alerta_fiscal_controller.h"

namespace {

using C = TCamposFilial;
using R = TChecagemFilial;

// The municipalities whose ISS Digital service asks the branch for a
// password and a secret phrase.
const QStringList kMunicipiosISSDigital{QStringLiteral("3144805"), QStringLiteral("3131901")};

// These two records tie an origin item to the list of processes: RegistroDaOrigem hands them out,
// and Processos takes such a record to narrow its list.
const QString kRegistroAcaoJudicial = QStringLiteral("1010");
const QString kRegistroProcessoAdministrativo = QStringLiteral("1020");

// PAvisoRegimeCaixa is the only place that shows this text, and it does so once for each
// TChecagensFilial object. The \r characters are its line breaks.
const QString kAvisoRegimeCaixa = QStringLiteral(
    "Atenção!\r\rO sistema está sendo configurado para regime de tributação de lucro presumido\rcom apuração das "
    "contribuições em regime de caixa.\r\rPara a correta apuração das receitas com incidência do pis/pasep e da "
    "cofins,\rpara esta configuração deverão ser observados os seguintes critérios:\r\r1) Todos os encerramentos "
    "(faturamentos) de documentos fiscais (notas e cupons),\rdeverão gerar movimentações de documentos a "
    "receber;\r2) O parâmetro \"Vendas a vista integração com receber\" localizado em:\rCadastros > Parâmetros > "
    "Locais > Configuração de Parâmetros > aba: Gerais,\rdeverá estar configurado na opção \"Não liquidar\" ou "
    "\"Gerar e Liquidar\",\rde forma que as formas de pagamento a vista também gerem movimentações a receber;\r3) A "
    "operação utilizada deverá estar configurada para gerar receber;\r4) Só poderão ser utilizadas as seguintes "
    "formas de encerramento:\r      * Dinheiro\r      * Convênio\r      * Financiamento\r      * Receber\rAs demais "
    "formas estarão desabilitadas;\r\rAs rotinas de \"Agrupamentos de documentos\" e \"Entrada de documentos\" "
    "simples\re automática não deverão ser utilizadas.\r\rVerifique estas configurações nos demais módulos do "
    "sistema.");

// Shown by PVerificaRegimeNFe as a warning, when the regime and the NF-e parameters of the logged
// branch disagree.
const QString kAvisoConflitoNFe = QStringLiteral(
    "Atenção. A configuração do regime tributário efetuada está conflitante\rcom a configuração dos parâmetros da "
    "nota fiscal eletrônica. Se o regime\rtributário configurado nesta tela estiver correto, favor acessar o "
    "cadastro\rde parâmetros nfe e ajustar a informação Código Regime Tributário. Caso\risto não seja feito poderão "
    "ocorrer erros na geração da nota fiscal.");

}  // namespace

// --- NFS-e ----------------------------------------------------------------------------------

bool TChecagensFilial::FFilialUtilizaNFSe(const QString& CodEmpresa)
{
    // The answer comes from the class that handles the series, so the CNAE check, the series group
    // and the series themselves all follow one rule.
    return TSeriesNFSeFilial::FFilialUtilizaNFSe(CodEmpresa);
}

bool TChecagensFilial::FExibeSeriesNFSe(const QString& CodEmpresa)
{
    // The conditions run from the cheapest on: the user's profile is looked up only for a branch
    // that has a code and uses NFS-e.
    return !CodEmpresa.isEmpty() && FFilialUtilizaNFSe(CodEmpresa) && FUsuarioLogadoGerente();
}

// Does nothing when a default is already set. Otherwise it makes sure the first letter is among
// the branch's series and then makes "A" the default. Both steps are needed, because
// FValidaSeriePadraoNFSe refuses a default that isn't in SeriesNFSe.
void TChecagensFilial::PSeriePadraoNFSe(C& Campos)
{
    if (!Campos.SerieNFSe.isEmpty())
        return;
    // The default below is the literal "A", so this relies on "A" being the first of Letras. If
    // that order changes, the series added and the default would no longer be the same.
    const QString primeira = TSeriesNFSeFilial::Letras().first();
    if (!Campos.SeriesNFSe.contains(primeira))
        Campos.SeriesNFSe.prepend(primeira);
    Campos.SerieNFSe = QStringLiteral("A");
}

// The default must be filled in and must also be one of the series configured for the branch. Both
// refusals name the page as well, since the confirmation may be given from another one.
R TChecagensFilial::FValidaSeriePadraoNFSe(C& Campos)
{
    const QString serie = Campos.SerieNFSe.trimmed();
    const QString controle = QStringLiteral("SerieNFSe");
    const QString pagina = QStringLiteral("TbDadosGerais");
    if (serie.isEmpty())
        return R::Falha(QStringLiteral("A série padrão não pode ficar em branco."), controle, pagina);
    if (!Campos.SeriesNFSe.contains(serie))
        return R::Falha(QStringLiteral("Série padrão informada não esta configurada.\rFavor efetuar a configuração."),
                        controle, pagina);
    return {};
}

bool TChecagensFilial::FMunicipioISSDigital(const QString& CodCidade)
{
    const QString cidade = CodCidade.trimmed();
    // The register's city code is not the municipality code held in the list above, so it is
    // translated through the database. A blank city skips the query and gives an empty text, which
    // isn't in the list.
    const QString municipio = cidade.isEmpty() ? QString() : TDadosFiscaisFilialDao(dbMovanta_).CodMunicipio(cidade);
    return kMunicipiosISSDigital.contains(municipio);
}

// One check serves both the password and the phrase: Controle selects the text to measure and is
// also where the focus goes. A text of 5 characters is refused and one of 6 passes. Nothing is
// asked when ISSDigital is off.
R TChecagensFilial::FValidaAcessoISSDigital(C& Campos, const QString& Controle)
{
    if (!Campos.ISSDigital || Campos.Texto(Controle).size() > 5)
        return {};
    return R::Falha(QStringLiteral("A senha e a frase secreta do ISS Digital deve ter no\rmínimo 6 caracteres."), Controle,
                    QStringLiteral("TbComplemento"));
}

// --- Accountant and treasury account --------------------------------------------------------

R TChecagensFilial::FValidaUFContador(C& Campos)
{
    if (!Campos.Ligado("UFContador"))
        return {};
    const QString uf = Campos.UFContador.trimmed();
    const QString controle = QStringLiteral("UFContador");
    if (uf.isEmpty()) {
        // A blank state is acceptable only while there is no city code either, because a city is
        // looked up within its state.
        if (Campos.CodCidadeContador.trimmed().isEmpty())
            return {};
        return R::Falha(QStringLiteral("O Estado não pode ficar em branco!"), controle);
    }
    TCadastroFiliaisDao dao(dbMovanta_);
    // With no state registered at all there is nothing to compare with, so whatever was typed
    // passes.
    if (dao.EstadosVazio() || dao.EstadoExiste(uf))
        return {};
    Campos.UFContador.clear();
    // The city goes together with the refused state, since its code was chosen within that state.
    Campos.CodCidadeContador.clear();
    return R::Falha(QStringLiteral("Este estado não foi cadastrado!"), controle);
}

// Passes when either part is missing. The case of a city without a state is left to
// FValidaUFContador, which refuses it while its field is on.
R TChecagensFilial::FValidaCidadeContador(C& Campos)
{
    const QString uf = Campos.UFContador.trimmed();
    const QString codigo = Campos.CodCidadeContador.trimmed();
    if (uf.isEmpty() || codigo.isEmpty())
        return {};
    // The filled code stays in the field when the check passes, so "passed" also means the code
    // has its five-character form.
    Campos.CodCidadeContador = FPreenche(codigo, QStringLiteral("0"), 5, true);
    if (TCadastroFiliaisDao(dbMovanta_).Cidade(Campos.CodCidadeContador, uf))
        return {};
    Campos.CodCidadeContador.clear();
    return R::Falha(QStringLiteral("Código da cidade do contador não cadastrada!"), QStringLiteral("CodCidadeContador"));
}

// A blank e-mail passes. Whether it may really be left out is a question for the user, which
// FPerguntaSemEmailContador decides on when saving.
R TChecagensFilial::FValidaEmailContador(C& Campos)
{
    const QString email = Campos.EMailContador.trimmed();
    if (email.isEmpty() || TFuncoes::ValidarEmail(email))
        return {};
    return R::Falha(QStringLiteral("E-mail do contador inválido."), QStringLiteral("EMailContador"));
}

R TChecagensFilial::FValidaCpfContador(C& Campos)
{
    const QString cpf = Campos.CpfContador.trimmed();
    // "F" asks for the rules of a person's document and the CNPJ check below uses "J" for a
    // company's. The field is optional and stays as typed, unlike the partner's document, which is
    // reduced to its digits.
    if (cpf.isEmpty() || FValidaCPFCNPJ(cpf, QStringLiteral("F")))
        return {};
    return R::Falha(QStringLiteral("CPF do contador inválido."), QStringLiteral("CpfContador"));
}

R TChecagensFilial::FValidaCnpjContador(C& Campos)
{
    const QString cnpj = Campos.CnpjContador.trimmed();
    if (cnpj.isEmpty() || FValidaCPFCNPJ(cnpj, QStringLiteral("J")))
        return {};
    return R::Falha(QStringLiteral("CNPJ do contador inválido."), QStringLiteral("CnpjContador"));
}

R TChecagensFilial::FValidaValidadeCRC(C& Campos)
{
    // The validity's mask holds nothing but its separators and blanks.
    QString semMascara = Campos.edValidadeCRC;
    // An untouched mask such as "__/__/____" is left with nothing after this, and so counts as no
    // date. The removal works on a copy, because the field must keep its separators for the
    // completion below.
    semMascara.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    if (!Campos.Ligado("edValidadeCRC") || semMascara.trimmed().isEmpty())
        return {};
    const QString completa = FCompletaData(Campos.edValidadeCRC);
    // The completed text is accepted only as a real calendar date: 31/02/2024 has the right form
    // but is refused. The field receives the completed date only after this test.
    if (QDate::fromString(completa.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
        Campos.edValidadeCRC = completa;
        return {};
    }
    // Back to the blank mask.
    Campos.edValidadeCRC.clear();
    return R::Falha(QStringLiteral("Data de validade do CRC inválida!"), QStringLiteral("edValidadeCRC"));
}

R TChecagensFilial::FValidaContaTesouraria(C& Campos)
{
    const QString texto = Campos.CtaCtb.trimmed();
    // DescricaoConta gives nothing both for a text that is no number and for an account the chart
    // lacks, so the two cases share one message. What is tested is whether there is an answer: an
    // account with an empty description still passes.
    if (texto.isEmpty() || DescricaoConta(texto))
        return {};
    return R::Falha(QStringLiteral("Conta contábil de tesouraria não encontrada."), QStringLiteral("CtaCtb"));
}

// What is tested here is the state of the branch and not UFContador. The refusal names the page of
// that field, and an unknown state is emptied so that it has to be typed again.
R TChecagensFilial::MostraCidadeContadorEnter(C& Campos)
{
    const QString uf = Campos.Estado.trimmed();
    const QString pagina = QStringLiteral("TbDadosGerais");
    if (uf.isEmpty())
        return R::Falha(QStringLiteral("O Estado da filial não pode ficar em branco!"), QStringLiteral("Estado"),
                        pagina);
    if (!TCadastroFiliaisDao(dbMovanta_).EstadoExiste(uf)) {
        Campos.Estado.clear();
        return R::Falha(QStringLiteral("O Estado da filial não está cadastrado!"), QStringLiteral("Estado"), pagina);
    }
    return {};
}

std::optional<QString> TChecagensFilial::DescricaoConta(const QString& Conta)
{
    bool numero = false;
    // The account is a plain whole number. A text with points such as "1.1.01", or a number too
    // large for an int, fails the conversion and gives nothing without a query.
    const int conta = Conta.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    return TDadosFiscaisFilialDao(dbMovanta_).DescricaoConta(conta);
}

bool TChecagensFilial::FPerguntaSemEmailContador(const C& Campos)
{
    if (!Campos.EMailContador.trimmed().isEmpty())
        return false;
    // The configuration is read only after the e-mail is known to be blank. Alerts count as being
    // sent when the configuration is a stored one (Id above 0) and both the SMTP server and the
    // e-mail user are filled in.
    const auto configuracao = TConfigAlertaFiscalController::getInstancia()->BuscaConfiguracao(Campos.CodEmpresa.trimmed());
    return configuracao && configuracao->GetId() > 0 && !configuracao->GetServidorSMTP().trimmed().isEmpty() &&
           !configuracao->GetUsuarioEmail().trimmed().isEmpty();
}

bool TChecagensFilial::FUsuarioLogadoGerente()
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    // The two fixed users are recognised by name before the database is touched, so they pass even
    // when the look-up would fail.
    if (usuario == QLatin1String("ADMIN") || usuario == QLatin1String("MESTRE"))
        return true;
    try {
        return FUsuarioGerente(cnMovanta_, usuario);
    } catch (const std::exception&) {
        return false;
    }
}

// --- Referenced process ---------------------------------------------------------------------

int TChecagensFilial::FIndiceOrigemProcesso(int Origem)
{
    // The results are positions in OrigensProcesso, so a stored 3 gives item 1, "3- Secretaria da
    // Receita Federal do Brasil". A change in that list must be made here too.
    switch (Origem) {
    case 1:
        return 0;
    case 3:
        return 1;
    case 9:
        return 2;
    default:
        return -1;
    }
}

const QStringList& TChecagensFilial::OrigensProcesso()
{
    // The order is part of the rules: FIndiceOrigemProcesso, RegistroDaOrigem,
    // FValidaProcessoC111, ObservacaoLog and the check of special characters all work with these
    // positions. The list is built once and shared, which is why a reference can be returned.
    static const QStringList origens{QStringLiteral("1- Justiça Federal"),
                                     QStringLiteral("3- Secretaria da Receita Federal do Brasil"),
                                     QStringLiteral("9- Outros")};
    return origens;
}

QString TChecagensFilial::RegistroDaOrigem(int Indice)
{
    return Indice == 0 ? kRegistroAcaoJudicial : Indice == 1 ? kRegistroProcessoAdministrativo : QString();
}

QList<TChecagensFilial::TProcesso> TChecagensFilial::Processos(const QString& NumReg)
{
    QList<TProcesso> lista;
    try {
        // The rows are copied into the class's own TProcesso, so the screen doesn't depend on the
        // type the database layer uses.
        for (const auto& p : TDadosFiscaisFilialDao(dbMovanta_).Processos(NumReg))
            lista << TProcesso{p.Id, p.NumReg, p.NumProc};
    } catch (const EMovanta& e) {
        // An EMovanta adds its own message and class name to the text. Other exceptions get the
        // fixed word "Exception" in that last position, so the message has the same three parts
        // either way.
        throw Exception(QStringLiteral("Houve um erro ao carregar os processos de tributos.\r") + e.Message() +
                        QStringLiteral("\r") + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao carregar os processos de tributos.\r") + MensagemDe(e) +
                        QStringLiteral("\rException"));
    }
    return lista;
}

// Fails in three cases: the final-judgment box is checked and the process field in use is blank,
// origin 2 has no typed number, or origin 0 or 1 has no process chosen. The last two apply even
// with the box unchecked. With no origin (-1) and the box unchecked there is nothing to complete,
// so the check passes.
R TChecagensFilial::FValidaProcessoC111(C& Campos)
{
    const int indice = Campos.cbbOrigem;
    // ProcessoEmLista tells which of the two fields holds the process at the moment, and only that
    // one counts for the checked box.
    const QString visivel = Campos.ProcessoEmLista ? Campos.cmbProcesso : Campos.edtNumProcesso;
    const bool semTextoLivre = indice == 2 && Campos.edtNumProcesso.trimmed().isEmpty();
    const bool semProcesso = (indice == 0 || indice == 1) && Campos.cmbProcesso.isEmpty();
    if (!(Campos.chkTransitoJulgado && visivel.trimmed().isEmpty()) && !semTextoLivre && !semProcesso)
        return {};
    // The focus goes to the field the chosen origin lacks. Checked box, item 2 and no number leads
    // to edtNumProcesso; checked box, no origin and no process leads to cbbOrigem, as the origin
    // must be chosen first.
    const QString foco = semTextoLivre ? QStringLiteral("edtNumProcesso")
                         : semProcesso ? QStringLiteral("cmbProcesso")
                                       : QStringLiteral("cbbOrigem");
    return R::Falha(
        QStringLiteral("Ao informar exclusão do ICMS para base de cálculo do PIS e da Cofins,\ré preciso informar os "
                       "dados do processo referenciado para a geração do\rregistro C111 do SPED Contribuições.\rA "
                       "ausência desta informação pode gerar problemas fiscais."),
        foco, QStringLiteral("tsTributos"));
}

QString TChecagensFilial::ObservacaoLog(const C& Campos)
{
    // The process is taken from the field that belongs to the origin, so a text left over in the
    // other one doesn't reach the audit entry.
    const QString processo = Campos.cbbOrigem == 2 ? Campos.edtNumProcesso : Campos.cmbProcesso;
    // With nothing selected the index is -1, and at() requires a valid position. The origin is
    // then left empty in the text.
    const QString origem = Campos.cbbOrigem >= 0 && Campos.cbbOrigem < OrigensProcesso().size()
                               ? OrigensProcesso().at(Campos.cbbOrigem)
                               : QString();
    return QStringLiteral("Configurado exclusão do ICMS na base de cálculo do PIS e da Cofins. Trânsito em Julgado: ") +
           (Campos.chkTransitoJulgado ? QStringLiteral("Sim") : QStringLiteral("Não")) + QStringLiteral(". Origem: ") +
           origem + QStringLiteral(". Processo: ") + processo;
}

// --- Tax regime and defaults ----------------------------------------------------------------

const QList<QPair<QString, QString>>& TChecagensFilial::CodigosDCTF(const QString& PisCofins)
{
    // Anything other than "P" is treated as COFINS, so callers must pass exactly "P" or "C".
    const int i = PisCofins == QLatin1String("P") ? 0 : 1;
    QList<QPair<QString, QString>>& lista = i == 0 ? dctfPis_ : dctfCofins_;
    // A separate flag is kept because an empty list may be a valid result, which must not be read
    // again on each call. It is set after the reading, so a reading that raises is tried again
    // next time. The reference returned points into this object and is valid only as long as it
    // lives.
    if (!dctfLido_[i]) {
        lista = tributosFilial::CodigosDCTF(dbMovanta_, PisCofins);
        dctfLido_[i] = true;
    }
    return lista;
}

// Shared by the CST and CSOSN checks, which differ in the length of the code and in the function
// that looks it up. A blank code passes. Any other is filled to Digitos, so "60" with 3 digits is
// looked up as "060", and that form stays in the field. An unknown code is emptied.
R TChecagensFilial::validaCodigoSimples(C& Campos, QString C::*Campo, const char* Controle, int Digitos,
                                        bool (*Existe)(TCustomConnection*, const QString&), const QString& Mensagem)
{
    const QString texto = (Campos.*Campo).trimmed();
    if (texto.isEmpty())
        return {};
    Campos.*Campo = FStrZero(texto, Digitos);
    if (Existe(dbMovanta_, Campos.*Campo))
        return {};
    (Campos.*Campo).clear();
    return R::Falha(Mensagem, QLatin1String(Controle), QStringLiteral("TbComplemento"));
}

R TChecagensFilial::FValidaCstPadrao(C& Campos)
{
    return validaCodigoSimples(Campos, &C::edtCst, "edtCst", 3, &tributosFilial::CstExiste,
                               QStringLiteral("Código tributário não cadastrado."));
}

R TChecagensFilial::FValidaCsosnPadrao(C& Campos)
{
    return validaCodigoSimples(Campos, &C::edtCsosn, "edtCsosn", 4, &tributosFilial::CsosnExiste,
                               QStringLiteral("CSOSN não cadastrado."));
}

// Shared by the PIS and COFINS checks. PisCofins selects the list of codes, while Nome only goes
// into the messages. A field that is off passes, which lets the confirmation call both checks
// without asking first whether they apply.
R TChecagensFilial::validaDCTF(C& Campos, QString C::*Campo, const char* Controle, const QString& PisCofins,
                               bool DeSaida, const QString& Nome)
{
    if (!Campos.Ligado(Controle))
        return {};
    const QString texto = (Campos.*Campo).trimmed();
    const QString pagina = QStringLiteral("TbComplemento");
    if (texto.isEmpty()) {
        // Leaving the field may skip it, but the confirmation calls with DeSaida false and refuses
        // a blank code.
        if (DeSaida)
            return {};
        (Campos.*Campo).clear();
        return R::Falha(QStringLiteral("Código de DCTF ") + Nome + QStringLiteral(" está em branco!"),
                        QLatin1String(Controle), pagina);
    }
    // The comparison below is exact, so the typed code must first be completed to the form the
    // list uses. The completed code remains in the field when it is found.
    const QString codigo = tributosFilial::FCompletaCodigoDCTF(texto);
    Campos.*Campo = codigo;
    for (const auto& [cadastrado, descricao] : CodigosDCTF(PisCofins))
        if (cadastrado == codigo)
            return {};
    (Campos.*Campo).clear();
    return R::Falha(QStringLiteral("Código de DCTF ") + Nome + QStringLiteral(" não cadastrado."),
                    QLatin1String(Controle), pagina);
}

R TChecagensFilial::FValidaDCTFPis(C& Campos, bool DeSaida)
{
    return validaDCTF(Campos, &C::edtDCTFPIS, "edtDCTFPIS", QStringLiteral("P"), DeSaida, QStringLiteral("PIS"));
}

R TChecagensFilial::FValidaDCTFCofins(C& Campos, bool DeSaida)
{
    return validaDCTF(Campos, &C::edtDCTFCOFINS, "edtDCTFCOFINS", QStringLiteral("C"), DeSaida,
                      QStringLiteral("COFINS"));
}

R TChecagensFilial::FPermiteUsarIPI(const QString& CodEmpresa)
{
    // The two parameters exclude each other: while the NF-e one that prints the PDV's receivables
    // is on, "Usar IPI" can't be turned on.
    if (!tributosFilial::ImprimeReceberPDV(CodEmpresa))
        return {};
    return R::FalhaInformada(QStringLiteral(
        "O parâmetro \"Usar IPI\" não poderá ser habilitado, porque já foi habilitado o parâmetro \r\"Imprimir o "
        "receber do PDV quando o mesmo for importado para nota fiscal\" \rlocalizado em: Cadastro -> Parâmetros -> "
        "NF-e, aba DANFE."));
}

R TChecagensFilial::PAvisoRegimeCaixa()
{
    R r;
    if (AvisoRegimeCaixaExibido)
        return r;
    r.Informa(kAvisoRegimeCaixa);
    // The flag is set here and nowhere else in these checks, so the click on the group and the
    // confirmation share it: whichever comes first shows the notice and the other stays silent.
    AvisoRegimeCaixaExibido = true;
    return r;
}

R TChecagensFilial::rgFormaApuracaoClick(const C& Campos)
{
    // The notice is for one combination only, regime item 1 with assessment item 0, and any other
    // click passes without a message.
    if (!AvisoRegimeCaixaExibido && Campos.rgRegimeTribut == 1 && Campos.rgFormaApuracao == 0)
        return PAvisoRegimeCaixa();
    return {};
}

// Runs from the choices to the codes that depend on them and stops at the first failure. The
// notice of the cash regime may come along in the result either way, since it only informs.
R TChecagensFilial::FValidaConfirmacao(C& Campos)
{
    const QString pagina = QStringLiteral("TbDadosGerais");
    // A negative index means that nothing is selected in the group. Regime item 1 needs a detail,
    // and detail item 0 needs the form of assessment as well.
    if (Campos.rgRegimeTribut == 1 && Campos.rgDetalheRegNormal < 0)
        return R::Falha(QStringLiteral("Detalhe do regime não informado."), QStringLiteral("rgDetalheRegNormal"), pagina);
    // The focus is named only when the group is on, because a control that is off can't receive
    // it. The message and the page are given in both cases.
    if (Campos.rgRegimeTribut == 1 && Campos.rgDetalheRegNormal == 0 && Campos.rgFormaApuracao < 0)
        return R::Falha(QStringLiteral("Forma de apuração não informada."),
                        Campos.Ligado("rgFormaApuracao") ? QStringLiteral("rgFormaApuracao") : QString(), pagina);
    R r;
    // The notice is put into r before the checks that follow, so it isn't lost when one of them
    // fails.
    if (!AvisoRegimeCaixaExibido && Campos.rgFormaApuracao == 0)
        r.Junta(PAvisoRegimeCaixa());
    // Only a failed check is joined to r; the result of a passed one is dropped. The answer lets
    // each condition below return at once.
    auto falhou = [&r](const R& Checagem) {
        if (Checagem.Passou)
            return false;
        r.Junta(Checagem);
        return true;
    };
    // The two default codes are checked only for regime item 0, and only when filled in. Each
    // check may rewrite or empty its field, which is why Campos can't be const here.
    if (Campos.rgRegimeTribut == 0) {
        if (!Campos.edtCst.trimmed().isEmpty() && falhou(FValidaCstPadrao(Campos)))
            return r;
        if (!Campos.edtCsosn.trimmed().isEmpty() && falhou(FValidaCsosnPadrao(Campos)))
            return r;
    }
    // PIS comes first, and when it fails COFINS isn't looked at, so one message is shown at a
    // time. The false makes a blank code a failure wherever the field is on.
    if (falhou(FValidaDCTFPis(Campos, false)) || falhou(FValidaDCTFCofins(Campos, false)))
        return r;
    // The conflicting parameter is looked up only when the user has turned "Usar IPI" on.
    if (Campos.UsarIPI && falhou(FPermiteUsarIPI(Campos.CodEmpresa)))
        return r;
    return r;
}

R TChecagensFilial::PVerificaRegimeNFe()
{
    R r;
    try {
        // It is the logged branch that is compared, which may not be the one just edited in the
        // register.
        if (tributosFilial::FRegimeConflitaNFe(cnMovanta_, ValoresLogin().FilialLogada))
            r.Alerta(kAvisoConflitoNFe);
    } catch (const std::exception& e) {
        // By now the save or delete is done, so an error in this comparison is shown as a warning
        // and doesn't interrupt the screen.
        r.Alerta(MensagemDe(e));
    }
    return r;
}
