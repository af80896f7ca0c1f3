// The branch register's checks of the identity, the address, the accounting
// mask and the accounting and fiscal periods.

#include "access/filiais/checagens_filial.h"

#include "access/filiais/cadastro_filiais_dao.h"
#include "access/filiais/cadastro_filiais_regras.h"
#include "core/datas/rotinas_data.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/validacoes.h"

#include <QRegularExpression>

// Slashes and underscores count as mask, not content, so "__/__/____" is blank, while a single
// typed digit makes the field filled.
bool dataFilialEmBranco(const QString& Texto)
{
    QString t = Texto;
    t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return t.trimmed().isEmpty();
}

namespace {

using C = TCamposFilial;
using R = TChecagemFilial;

// Text that does not match the full pattern, or names no real day such as 31/02/2024, gives an
// invalid QDate. The callers test isValid and treat such a date as no limit.
QDate dataFilial(const QString& Texto)
{
    return QDate::fromString(Texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TChecagensFilial::TChecagensFilial(TCustomConnection* DbMovanta, TSQLConnection* CnMovanta)
    : dbMovanta_(DbMovanta), cnMovanta_(CnMovanta)
{
}

// An include needs a code that does not exist yet; the other modes need one that does. Cadastrado
// becomes true just in the second case, when the row was found.
R TChecagensFilial::FValidaCodigo(C& Campos, bool& Cadastrado)
{
    // Set before the first exit, so a disabled control passes with Cadastrado false and not with
    // whatever the caller had in it.
    Cadastrado = false;
    if (!Campos.Ligado("CodEmpresa"))
        return {};
    auto recusa = [&Campos](const QString& Msg) {
        Campos.CodEmpresa.clear();
        return R::Falha(Msg, QStringLiteral("CodEmpresa"));
    };
    if (Campos.CodEmpresa.trimmed().isEmpty())
        return recusa(QStringLiteral("Código não pode ficar em branco!"));
    // The normalised code is written back before the integer test and the lookup, so the screen
    // and the query use the same text.
    Campos.CodEmpresa = FStrZero(Campos.CodEmpresa, 2);
    if (!FEhInteiro(Campos.CodEmpresa))
        return recusa(QStringLiteral("Código inválido!"));
    const bool existe = TCadastroFiliaisDao(dbMovanta_).Existe(Campos.CodEmpresa);
    const bool inclusao = Campos.Opcao == QLatin1String("I");
    if (!existe)
        return inclusao ? R() : recusa(QStringLiteral("Código não cadastrado!"));
    if (inclusao)
        return recusa(QStringLiteral("Código já cadastrado!"));
    Cadastrado = true;
    return {};
}

R TChecagensFilial::FValidaNome(C& Campos)
{
    if (Campos.Ligado("NomeEmpresa") && Campos.NomeEmpresa.isEmpty())
        return R::Falha(QStringLiteral("Nome da empresa não pode ficar em branco!"), QStringLiteral("NomeEmpresa"));
    // The character check runs even when the control is disabled, unlike the blank check above.
    return FTextoTemCaracterInvalidoXML(Campos.NomeEmpresa, QStringLiteral("Nome"), QStringLiteral("NomeEmpresa"));
}

R TChecagensFilial::FValidaRazaoSocial(C& Campos)
{
    // This warning names no control, so it asks for no focus change, while the character check
    // below does name RazaoSocial.
    if (Campos.Ligado("RazaoSocial") && Campos.RazaoSocial.trimmed().isEmpty())
        return R::Falha(QStringLiteral("A razão social não pode ficar em branco!"));
    return FTextoTemCaracterInvalidoXML(Campos.RazaoSocial, QStringLiteral("Razão Social"),
                                        QStringLiteral("RazaoSocial"));
}

R TChecagensFilial::FValidaCGC(C& Campos)
{
    if (!Campos.Ligado("CGC"))
        return {};
    const QString digitos = FSomenteDigitos(Campos.CGC);
    // The field is left holding bare digits when the number is accepted; the mask's separators are
    // gone.
    Campos.CGC = digitos;
    bool numero = false;
    // The converted value is discarded and just the success flag matters. An empty text fails
    // here, and 14 digits fit a 64-bit integer.
    digitos.toLongLong(&numero);
    if (numero && !regrasFilial::TipoDocumento(digitos).isEmpty())
        return {};
    Campos.CGC.clear();
    return R::Falha(QStringLiteral("Este número não é válido como CNPJ nem como CPF."), QStringLiteral("CGC"));
}

R TChecagensFilial::FValidaEndereco(C& Campos)
{
    if (Campos.Ligado("Endereco") && Campos.Endereco.isEmpty())
        return R::Falha(QStringLiteral("O endereço não pode ficar em branco!"), QStringLiteral("Endereco"));
    return FTextoTemCaracterInvalidoXML(Campos.Endereco, QStringLiteral("Logradouro"), QStringLiteral("Endereco"));
}

// The answer has three cases. Nothing means the city exists in the state and the caller goes on; a
// passed answer means there is nothing to check and the caller stops there; a failed one is the
// refusal. Final closes the message's sentence, and LimpaNome also clears the city name shown when
// the code is unknown.
std::optional<R> TChecagensFilial::recusaCidade(C& Campos, QChar Final, bool LimpaNome)
{
    if (!Campos.Ligado("CodCidade"))
        return R{};
    if (Campos.CodCidade.trimmed().isEmpty()) {
        // A blank code is accepted while the focus is on the city list, since the user may be
        // choosing the city by name there.
        if (Campos.ComFoco("MostraCidade"))
            return R{};
        Campos.CodCidade.clear();
        return R::Falha(QStringLiteral("Cidade não pode ficar em branco") + Final, QStringLiteral("CodCidade"));
    }
    Campos.CodCidade = FPreenche(Campos.CodCidade.trimmed(), QStringLiteral("0"), 5, true);
    // Just the presence of a name counts here. The lookup takes the state too, so a code that
    // belongs to another state is refused.
    if (TCadastroFiliaisDao(dbMovanta_).Cidade(Campos.CodCidade, Campos.Estado.trimmed()))
        return std::nullopt;
    Campos.CodCidade.clear();
    if (LimpaNome)
        Campos.MostraCidade.clear();
    return R::Falha(QStringLiteral("Código da cidade não cadastrada") + Final, QStringLiteral("CodCidade"));
}

R TChecagensFilial::FValidaCidade(C& Campos)
{
    // This returns passed answers as well, so a disabled city code also skips the move to the CEP
    // below.
    if (auto recusa = recusaCidade(Campos, QLatin1Char('!'), false))
        return *recusa;
    // A missing CEP takes the focus without failing the city; FValidaCEP is what refuses it. With
    // the focus on BtOk the focus is not redirected.
    if (!Campos.ComFoco("BtOk") && FSomenteDigitos(Campos.CEP).isEmpty())
        return R::Segue(QStringLiteral("CEP"), QStringLiteral("TbDadosGerais"));
    return {};
}

R TChecagensFilial::FValidaCEP(C& Campos)
{
    try {
        if (Campos.Ligado("CEP") && FSomenteDigitos(Campos.CEP).isEmpty())
            return R::Falha(QStringLiteral("O CEP não pode ficar em branco!"), QStringLiteral("CEP"));
        return {};
    } catch (const EMovanta& e) {
        // Handlers are tried in order, so this one stands first to keep the error's own class name
        // in the message; the general one ends with the fixed word "Exception".
        throw Exception(QStringLiteral("Houve um problema ao validar o CEP.\r") + e.Message() + QStringLiteral("\r") +
                        QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao validar o CEP.\r") + MensagemDe(e) +
                        QStringLiteral("\rException"));
    }
}

R TChecagensFilial::FValidaEstado(C& Campos)
{
    if (!Campos.Ligado("Estado"))
        return {};
    const QString uf = Campos.Estado.trimmed();
    if (uf.isEmpty())
        return R::Falha(QStringLiteral("O estado não pode ficar em branco!"), QStringLiteral("Estado"));
    TCadastroFiliaisDao dao(dbMovanta_);
    // An empty state table makes no state unknown, so a database without that list still accepts
    // branches. The second query is skipped in that case.
    const bool desconhecido = !dao.EstadosVazio() && !dao.EstadoExiste(uf);
    // An unknown state is refused on include alone; in the other modes a branch keeps the state it
    // already has.
    if (Campos.Opcao == QLatin1String("I") && desconhecido) {
        Campos.Estado.clear();
        return R::Falha(QStringLiteral("Este estado não foi cadastrado!"), QStringLiteral("Estado"));
    }
    return {};
}

// Stricter than FValidaEstado: it applies in every mode, does not look at whether the state
// control is enabled, and refuses a state when the table is empty, because the city is looked up
// by state.
R TChecagensFilial::CodCidadeEnter(C& Campos)
{
    const QString uf = Campos.Estado.trimmed();
    const QString pagina = QStringLiteral("TbDadosGerais");
    if (uf.isEmpty())
        return R::Falha(QStringLiteral("O estado não pode ficar em branco!"), QStringLiteral("Estado"), pagina);
    if (!TCadastroFiliaisDao(dbMovanta_).EstadoExiste(uf)) {
        Campos.Estado.clear();
        return R::Falha(QStringLiteral("O estado não está cadastrado!"), QStringLiteral("Estado"), pagina);
    }
    return {};
}

R TChecagensFilial::FValidaMascara(C& Campos)
{
    if (!Campos.Ligado("MascaraCont") || !Campos.MascaraContVisivel)
        return {};
    const QString m = Campos.MascaraCont.trimmed();
    Campos.MascaraCont = m;
    const QString controle = QStringLiteral("MascaraCont");
    if (m.isEmpty())
        return R::FalhaInformada(QStringLiteral("Informe a máscara contábil da filial corrente!"), controle);
    QString erro;
    // The tests run in order and the first failure gives the message. With the characters and the
    // start settled, the third needs a dot that is not the last character: "##" and "##." fail,
    // "#.##" passes. The last one refuses 20 characters without a closing dot, as adding it would
    // make 21.
    if (m.contains(QRegularExpression(QStringLiteral("[^#.]"))))
        erro = QStringLiteral("Máscara inválida. Digite apenas os caracteres \"#\" ou \".\"!");
    else if (!m.startsWith(QLatin1Char('#')))
        erro = QStringLiteral("Máscara inválida. A máscara deve começar com o caracter \"#\"!");
    else if (m.indexOf(QLatin1Char('.')) < 0 || m.indexOf(QLatin1Char('.')) >= m.size() - 1)
        erro = QStringLiteral("Máscara inválida. A máscara deve possuir pelo menos um nível superior!");
    else if (m.contains(QLatin1String("..")))
        erro = QStringLiteral("Máscara inválida. O nível \"..\" não é válido!");
    else if (!m.endsWith(QLatin1Char('.')) && m.size() == 20)
        erro = QStringLiteral("Máscara inválida. A máscara deve terminar com o caracter \".\"!");
    if (!erro.isEmpty()) {
        Campos.MascaraCont.clear();
        return R::FalhaInformada(erro, controle, QStringLiteral("TbDadosGerais"));
    }
    // The stored mask ends with a dot whether or not it was typed: "#.##.###" becomes "#.##.###.".
    if (!m.endsWith(QLatin1Char('.')))
        Campos.MascaraCont = m + QLatin1Char('.');
    return {};
}

// Steps 1 and 2 of every period check: completion, then a blank field takes
// its open-ended date and anything else that is no date is refused.
R TChecagensFilial::validaData(QString& Texto, const char* Controle, bool Inicio)
{
    // The open-ended dates are real dates, so the later comparisons need no special case for a
    // blank field.
    if (dataFilialEmBranco(Texto)) {
        Texto = Inicio ? QStringLiteral("01/01/1901") : QStringLiteral("01/01/2999");
        return {};
    }
    // Completion comes before the validity test so that a partly typed date gets its chance; the
    // field receives the completed text just when it is a valid date, and is cleared otherwise.
    const QString completa = FCompletaData(Texto);
    if (!dataFilial(completa).isValid()) {
        Texto.clear();
        return R::Falha(QStringLiteral("Data inválida!"), QLatin1String(Controle));
    }
    Texto = completa;
    return {};
}

R TChecagensFilial::comparaPeriodo(C& Campos, QString C::*Campo, const QString& Outro, const char* Controle,
                                   bool CampoEhInicio, const QString& Msg)
{
    const QDate d = dataFilial(Campos.*Campo);
    const QDate o = dataFilial(Outro);
    // A blank or unfinished other end sets no limit; it is checked when its own field is
    // validated.
    if (!o.isValid())
        return {};
    // Equal dates pass. With a start of 10/05/2024 and an end of 01/05/2024, checking the start
    // finds o < d and clears the start; checking the end finds o > d and clears the end. The field
    // under check is the one that loses its value.
    if (CampoEhInicio ? o < d : o > d) {
        (Campos.*Campo).clear();
        return R::Falha(Msg, QLatin1String(Controle));
    }
    return {};
}

R TChecagensFilial::validaPeriodo(C& Campos, QString C::*Campo, QString C::*Outro, const char* Controle, bool Inicio,
                                  const QString& Msg)
{
    if (!Campos.Ligado(Controle))
        return {};
    // Must precede the comparison, which reads the field again and needs the completed date that
    // this step writes into it.
    R r = validaData(Campos.*Campo, Controle, Inicio);
    if (!r.Passou)
        return r;
    return comparaPeriodo(Campos, Campo, Campos.*Outro, Controle, Inicio, Msg);
}

// In the messages the Lanc fields are the "recebimentos" and the Rec fields the "lançamentos";
// keep that crossing in mind when changing either the texts or the comparisons.
R TChecagensFilial::FValidaLancIni(C& Campos)
{
    return validaPeriodo(Campos, &C::LancIni, &C::LancFim, "LancIni", true,
                         QStringLiteral("A data inicial dos recebimentos não pode ser maior do que a final!"));
}

R TChecagensFilial::FValidaLancFim(C& Campos)
{
    return validaPeriodo(Campos, &C::LancFim, &C::LancIni, "LancFim", false,
                         QStringLiteral("A data final dos recebimentos não pode ser menor do que a inicial!"));
}

// Moves RecIni past the start-of-balance month and reports it without failing. For "202403" the
// month ends on 31/03/2024, so a RecIni of 15/03/2024 becomes 01/04/2024, while 01/04/2024 stays.
// A branch without a start of balance, or with a malformed one, is left unchanged.
R TChecagensFilial::PAjustaInicioSaldo(C& Campos)
{
    const QString anoMes = TCadastroFiliaisDao(dbMovanta_).InicioSaldo(Campos.CodEmpresa);
    if (anoMes.size() != 6)
        return {};
    const QDate inicio(anoMes.left(4).toInt(), anoMes.mid(4, 2).toInt(), 1);
    if (!inicio.isValid())
        return {};
    // Going to the next month and back one day gives the month's last day whatever its length.
    const QDate ultimo = inicio.addMonths(1).addDays(-1);
    const QDate rec = dataFilial(Campos.RecIni);
    if (!rec.isValid() || rec > ultimo)
        return {};
    R r;
    r.Informa(QStringLiteral("Data inicial de lançamento informado é igual ou inferior ao Mês/Ano de início de saldo\r"
                             "O sistema irá assumir o Mês/Ano posterior ao início do saldo."));
    Campos.RecIni = inicio.addMonths(1).toString(QStringLiteral("dd/MM/yyyy"));
    return r;
}

R TChecagensFilial::FValidaRecIni(C& Campos)
{
    if (!Campos.Ligado("RecIni"))
        return {};
    // The start-of-balance adjustment reads the start as a date, so the
    // field's own completion (a blank start becomes 01/01/1901, an invalid
    // one is refused) runs before it.
    R r = validaData(Campos.RecIni, "RecIni", true);
    if (!r.Passou)
        return r;
    // The adjustment runs before the comparison with RecFim, so a start moved to 01/04/2024 is
    // refused if the period ends on 20/03/2024. Its information stays first in the list, ahead of
    // any refusal joined later.
    if (Campos.Opcao == QLatin1String("A"))
        r.Junta(PAjustaInicioSaldo(Campos));
    r.Junta(comparaPeriodo(Campos, &C::RecIni, Campos.RecFim, "RecIni", true,
                           QStringLiteral("A data inicial dos lançamentos não pode ser maior do que a final!")));
    if (!r.Passou)
        return r;
    // LancIni is the lower limit of RecIni. RecIni is read from the field again because the
    // adjustment may have changed it.
    const QDate lanc = dataFilial(Campos.LancIni);
    if (lanc.isValid() && lanc > dataFilial(Campos.RecIni)) {
        Campos.RecIni.clear();
        r.Junta(R::Falha(
            QStringLiteral("A data inicial dos lançamentos não pode ser menor do que a data inicial dos recebimentos!"),
            QStringLiteral("RecIni")));
    }
    return r;
}

R TChecagensFilial::FValidaRecFim(C& Campos)
{
    R r = validaPeriodo(Campos, &C::RecFim, &C::RecIni, "RecFim", false,
                        QStringLiteral("A data final dos lançamentos não pode ser menor do que a inicial!"));
    // validaPeriodo also passes for a disabled control, so that case has to be tested again to
    // keep the field from being cleared below.
    if (!r.Passou || !Campos.Ligado("RecFim"))
        return r;
    // LancFim is the upper limit of RecFim. A blank RecFim has become 01/01/2999 by now, so with a
    // LancFim of 30/06/2024 it is refused.
    const QDate lanc = dataFilial(Campos.LancFim);
    if (lanc.isValid() && lanc < dataFilial(Campos.RecFim)) {
        Campos.RecFim.clear();
        // A new answer loses nothing here, because a passed period check carries no messages;
        // FValidaRecIni has to join instead, to keep the adjustment's information.
        return R::Falha(
            QStringLiteral("A data final dos lançamentos não pode ser maior do que a data final dos recebimentos!"),
            QStringLiteral("RecFim"));
    }
    return r;
}

// The fiscal period is compared just with its own other end, with no tie to the Rec or Lanc dates.
R TChecagensFilial::FValidaFiscalIni(C& Campos)
{
    return validaPeriodo(Campos, &C::FiscalIni, &C::FiscalFim, "FiscalIni", true,
                         QStringLiteral("A data inicial dos lançamentos fiscais não pode ser maior do que a final!"));
}

R TChecagensFilial::FValidaFiscalFim(C& Campos)
{
    return validaPeriodo(Campos, &C::FiscalFim, &C::FiscalIni, "FiscalFim", false,
                         QStringLiteral("A data final dos lançamentos fiscais não pode ser menor do que a inicial!"));
}

R TChecagensFilial::FValidaInscEst(C& Campos)
{
    // An empty registration passes. Dots, dashes, blanks and accented letters are all refused, and
    // the text stays as typed so the user can correct it.
    if (Campos.InscEst.isEmpty() || !Campos.InscEst.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9]"))))
        return {};
    R r = R::Falha(QStringLiteral("Para preencher a inscrição estadual, serão permitidos apenas letras e números."),
                   QStringLiteral("InscEst"));
    // Falha has just added exactly one message, so first() is valid. Turning its page flag off
    // gives InscEst the focus without bringing its page forward.
    r.Mensagens.first().Pagina = false;
    return r;
}
