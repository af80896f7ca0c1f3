/*
 * Keeps a payment term's schedule in one of two forms picked by rgCondicao: twelve pairs of days
 * and share, or a number of instalments at a fixed interval. The figures stay in the view's text
 * fields and each check reads them again through Valor, so no copy can go stale. The exit handlers
 * check a field only after Enter, while ValidaCampos runs the field checks together and
 * ValidaGravacao judges the totals. Mostrar fills the fields from a row and Preencher writes them
 * back, both leaving out the columns whose Tem flag is off.
 */
#include "registers/partners/cronograma_cond_pag.h"

#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_numero.h"
#include "registers/partners/estado_cad_cd_pra.h"
#include "registers/partners/visao_cad_cd_pra.h"

#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared with UltimaTecla. Leaving a field with any other value there skips its exit check, so
// that field is then judged only by ValidaCampos.
constexpr int kEnterCronograma = 13;
constexpr int kEscCronograma = 27;
constexpr int kPrazosCronograma = 12;

QString prazoCronograma(int N)
{
    return u"Prazo"_s + QString::number(N);
}

QString percentCronograma(int N)
{
    return u"Percent"_s + QString::number(N);
}

// Days, counts and the due day as "###": 0 shows as an empty field.
QString inteiroCronograma(double Valor)
{
    // Rounds before testing for zero, so 0.4 also shows as an empty field.
    const qint64 v = qRound64(Valor);
    return v == 0 ? QString() : QString::number(v);
}

// Shares as "##.##": no zeros before or after the digits given.
QString percentualCronograma(double Valor)
{
    // Works in whole hundredths, so a share under half a hundredth, such as 0.004, shows as empty
    // too.
    const qint64 centavos = qRound64(Valor * 100);
    if (centavos == 0)
        return QString();
    QString t = QString::number(double(centavos) / 100, 'f', 2);
    // With two decimals there is always a point to stop at, so the zeros of a whole number
    // survive: 100 goes "100.00", "100.", "100". A share of 0.5 goes "0.50", "0.5", ".5" and ends
    // as ",5".
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    if (t.startsWith(u"0."_s))
        t.remove(0, 1);
    return t.replace(u'.', u',');
}

}  // namespace

TCronogramaCondPag::TCronogramaCondPag(IVisaoCadCdPra& Visao, TEstadoCadCdPra& Estado, std::function<bool()> EmUso)
    : visao_(Visao), estado_(Estado), emUso_(std::move(EmUso))
{
}

// Text that FValorTexto rejects with an exception counts as 0, so callers cannot tell it from a
// typed zero.
double TCronogramaCondPag::Valor(const QString& Edit) const
{
    try {
        return FValorTexto(visao_.Texto(Edit).trimmed());
    } catch (const std::exception&) {
        return 0;
    }
}

bool TCronogramaCondPag::Parcelas() const
{
    return visao_.Indice(u"rgCondicao"_s) == 1;
}

bool TCronogramaCondPag::podeFocar(const QString& Controle) const
{
    // Also decides whether most checks apply: a field the user cannot reach is passed over, since
    // a warning there could not be answered.
    return visao_.Habilitado(Controle) && visao_.Visivel(Controle);
}

void TCronogramaCondPag::falha(const QString& Mensagem, const QString& Foco)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    // Cleared before the focus moves: an exit handler set off by that move then finds no Enter and
    // does not raise a second warning.
    estado_.UltimaTecla = 0;
    if (!Foco.isEmpty() && podeFocar(Foco))
        visao_.Focar(Foco);
}

// ------------------------------------------------------------ enabling

void TCronogramaCondPag::PHabilitaCondicao()
{
    // The pairs open only in the "Prazos" form and without a due day, as a due day takes their
    // place.
    PHabilitaPrazos(!Parcelas() && Valor(u"NumDiaVencer"_s) <= 0);
    // Only opens the instalment fields; closing them when the form is "Prazos" is left to
    // rgCondicaoClick.
    if (Parcelas())
        PHabilitaParcelas(true);
}

void TCronogramaCondPag::PHabilitaPrazos(bool Valor)
{
    for (int n = 1; n <= kPrazosCronograma; ++n) {
        visao_.Habilitar(prazoCronograma(n), Valor);
        visao_.Habilitar(percentCronograma(n), Valor);
    }
}

void TCronogramaCondPag::PHabilitaParcelas(bool Valor)
{
    for (const char* c : {"gbParcelas", "NumParcelas", "edtInterParcelas"})
        visao_.Habilitar(QString::fromLatin1(c), Valor);
}

void TCronogramaCondPag::PLimpaPrazos()
{
    for (int n = 1; n <= kPrazosCronograma; ++n) {
        visao_.DefinirTexto(prazoCronograma(n), QString());
        visao_.DefinirTexto(percentCronograma(n), QString());
    }
}

void TCronogramaCondPag::PZeraPrazos()
{
    for (int n = 1; n <= kPrazosCronograma; ++n) {
        visao_.DefinirTexto(prazoCronograma(n), u"0"_s);
        visao_.DefinirTexto(percentCronograma(n), u"0"_s);
    }
}

// ------------------------------------------------------------ checks

bool TCronogramaCondPag::FValidaNaoNegativo(const QString& Edit, const QString& Nome)
{
    if (!podeFocar(Edit) || Valor(Edit) >= 0)
        return true;
    falha(Nome + u" não pode ser menor que zero."_s, Edit);
    return false;
}

bool TCronogramaCondPag::FValidaMaximo31(const QString& Edit, const QString& Nome)
{
    // 31 itself is accepted. Negative values pass here, so callers run FValidaNaoNegativo first.
    if (!podeFocar(Edit) || Valor(Edit) <= 31)
        return true;
    falha(Nome + u" não pode ser maior que 31."_s, Edit);
    return false;
}

bool TCronogramaCondPag::FValidaVencerDia()
{
    const QString nome = u"\"Vencer Dia\""_s;
    // The second check runs only if the first passes, so one bad value gives one warning.
    return FValidaNaoNegativo(u"NumDiaVencer"_s, nome) && FValidaMaximo31(u"NumDiaVencer"_s, nome);
}

bool TCronogramaCondPag::FValidaCarencia()
{
    return FValidaNaoNegativo(u"Carencia"_s, u"Carência"_s) && FValidaMaximo31(u"Carencia"_s, u"Carência"_s);
}

bool TCronogramaCondPag::NumParcelasExit2()
{
    // In the "Prazos" form the group and the count are closed, so whatever the count holds is
    // accepted.
    if (!podeFocar(u"gbParcelas"_s) || !podeFocar(u"NumParcelas"_s))
        return true;
    // A negative count gets its own message; the range below then refuses 0 and anything above
    // 120.
    if (!FValidaNaoNegativo(u"NumParcelas"_s, u"Número de parcelas"_s))
        return false;
    const double n = Valor(u"NumParcelas"_s);
    if (n >= 1 && n <= 120)
        return true;
    falha(u"Número de parcelas não pode ser menor que 1 ou maior que 120."_s, u"NumParcelas"_s);
    return false;
}

bool TCronogramaCondPag::FValidaIntervaloParcelas()
{
    if (!podeFocar(u"gbParcelas"_s) || !podeFocar(u"edtInterParcelas"_s))
        return true;
    const double n = Valor(u"edtInterParcelas"_s);
    if (n >= 1 && n <= 90)
        return true;
    falha(u"Intervalo para o parcelamento não pode ser "_s + (n < 1 ? u"menor que 1 dia."_s : u"maior que 90 dias."_s),
          u"edtInterParcelas"_s);
    return false;
}

// Checks term N against the ones before it; meant for N from 2 up, as term 1 has nothing before
// it.
bool TCronogramaCondPag::PrazoExit2(int N)
{
    const QString edit = prazoCronograma(N);
    if (!FValidaNaoNegativo(edit, u"Prazo "_s + QString::number(N)))
        return false;
    const double dia = Valor(edit);
    // A zero term is simply unused and passes. A gap it leaves is caught by the next filled term:
    // with Prazo3 at 0, it is Prazo4 that is refused.
    if (!visao_.Habilitado(edit) || dia == 0)
        return true;
    // Blanks the whole pair before warning, so no share is left without its days, and returns
    // false for the caller to pass on.
    const auto recusa = [&](const QString& Mensagem, const QString& Foco) {
        visao_.DefinirTexto(edit, QString());
        visao_.DefinirTexto(percentCronograma(N), QString());
        falha(Mensagem, Foco);
        return false;
    };
    // Terms 2 to N-1 must be filled. Term 1 may be zero, so 0, 30, 60 is a valid schedule, and for
    // N = 2 there is nothing to test.
    if (N >= 3) {
        for (int k = 2; k < N; ++k)
            if (Valor(prazoCronograma(k)) == 0) {
                const QString m =
                    N == 3   ? u"Todos os Prazos anteriores a este devem ser diferentes de zero. (Exceto o prazo 1)"_s
                    : N <= 6 ? u"Todos os prazos anteriores a este devem ser diferentes de zero. (Exceto o Prazo 1)"_s
                             : u"Todos os Prazos Anteriores a Este Devem Ser Diferentes de Zero. (Exceto o Prazo 1)"_s;
                return recusa(m, u"Prazo1"_s);
            }
    }
    // Terms must strictly increase: in 30, 60, 60 the third is refused because 60 <= 60 when k is
    // 2.
    for (int k = 1; k < N; ++k)
        if (dia <= Valor(prazoCronograma(k))) {
            const QString m = N == 2   ? u"Este Prazo deve ser maior que todos os prazos anteriores !"_s
                              : N <= 6 ? u"Este prazo deve ser maior que todos os prazos anteriores."_s
                                       : u"Este Prazo deve ser maior que todos os prazos anteriores."_s;
            return recusa(m, edit);
        }
    return true;
}

bool TCronogramaCondPag::PercentExit2(int N)
{
    const QString edit = percentCronograma(N);
    if (!FValidaNaoNegativo(edit, u"Percentual "_s + QString::number(N)))
        return false;
    // A share of zero needs no term; any other share must have days in the same pair.
    if (!visao_.Habilitado(edit) || Valor(edit) == 0 || Valor(prazoCronograma(N)) != 0)
        return true;
    visao_.DefinirTexto(edit, QString());
    falha(u"O Prazo De Um Percentual Deve Ser Diferente de Zero !(Exceto Percentual 1)"_s, u"Prazo1"_s);
    return false;
}

bool TCronogramaCondPag::FValidaValoresNaoNegativos()
{
    // Prazo1 and Percent1 are listed here because the loops of ValidaCampos start at 2.
    const std::pair<const char*, QString> campos[] = {
        {"DiasCompensacao", u"Dias p/ Compensação"_s}, {"Percent1", u"Percentual 1"_s},
        {"Prazo1", u"Prazo 1"_s},                      {"PercAutorizado", u"Autoriz(%)"_s},
        {"PercPerda", u"Perda(%)"_s},                  {"AumentoPreco1", u"Encargos(%)"_s},
        {"TxEmissaoBoleto", u"R$ Emis Boleto"_s},
    };
    for (const auto& [edit, nome] : campos)
        if (!FValidaNaoNegativo(QString::fromLatin1(edit), nome))
            return false;
    return true;
}

// True when the twelve terms and the due day are all zero. The instalment count is not looked at,
// so the caller tests it separately.
bool TCronogramaCondPag::FVerificaPrazoVazio()
{
    for (int n = 1; n <= kPrazosCronograma; ++n)
        if (Valor(prazoCronograma(n)) != 0)
            return false;
    return Valor(u"NumDiaVencer"_s) == 0;
}

bool TCronogramaCondPag::ValidaCampos()
{
    if (!NumParcelasExit2() || !FValidaIntervaloParcelas() || !FValidaValoresNaoNegativos() || !FValidaVencerDia() ||
        !FValidaCarencia())
        return false;
    // Terms go in ascending order, so each is compared with ones already accepted, and before the
    // shares, because a refused term also blanks its share.
    for (int n = 2; n <= kPrazosCronograma; ++n)
        if (!PrazoExit2(n))
            return false;
    for (int n = 2; n <= kPrazosCronograma; ++n)
        if (!PercentExit2(n))
            return false;
    return true;
}

bool TCronogramaCondPag::ValidaGravacao()
{
    // Summed in cents: shares of two decimals add up exactly.
    qint64 centavos = 0;
    for (int n = 1; n <= kPrazosCronograma; ++n)
        centavos += qRound64(Valor(percentCronograma(n)) * 100);
    // A sum of zero means no shares were given and passes. Otherwise it must be exact: 33.33 +
    // 33.33 + 33.34 gives 10000, while three times 33.33 gives 9999 and is refused.
    if (centavos > 0 && centavos != 10000) {
        falha(u"Percentuais não totalizam 100%."_s, u"Percent1"_s);
        return false;
    }
    // An empty schedule is allowed, but only once the user confirms it; a refusal puts the cursor
    // on the first field of the form chosen.
    if (FVerificaPrazoVazio() && Valor(u"NumParcelas"_s) == 0) {
        const bool sim = TMessageUtil::Perguntar(
            u"O prazo de pagamento que está sendo gravado não possui prazos definidos; por esse motivo, "_s + u'\r' +
            u" se for gerado um contas a receber, este terá o mesmo tratamento que o prazo '000-A Vista'."_s + u'\r' +
            u" Deseja gravar o prazo de pagamento sem nenhum prazo? "_s);
        if (!sim) {
            const QString foco = Parcelas() ? u"NumParcelas"_s : u"Prazo1"_s;
            if (podeFocar(foco))
                visao_.Focar(foco);
            return false;
        }
    }
    return true;
}

// ------------------------------------------------------------ handlers

void TCronogramaCondPag::rgCondicaoClick()
{
    // After Esc, or when emUso_ answers true, only the instalment fields follow the choice; the
    // pairs keep the state they had.
    if (estado_.UltimaTecla == kEscCronograma || emUso_())
        PHabilitaParcelas(Parcelas());
    else
        PHabilitaCondicao();
    if (Parcelas()) {
        // Each click on this form puts the interval back to 30, replacing one already typed.
        visao_.DefinirTexto(u"edtInterParcelas"_s, u"30"_s);
    } else {
        // Back in "Prazos" the count goes: a term of this form has none, and
        // a closed count is not checked at saving.
        PHabilitaParcelas(false);
        visao_.DefinirTexto(u"NumParcelas"_s, QString());
        visao_.DefinirTexto(u"edtInterParcelas"_s, u"0"_s);
    }
}

void TCronogramaCondPag::NumDiaVencerExit()
{
    // A refused day stops here, before the pairs are closed and emptied on account of it.
    if (estado_.UltimaTecla == kEnterCronograma && !FValidaVencerDia())
        return;
    if (Valor(u"NumDiaVencer"_s) > 0) {
        PHabilitaPrazos(false);
        PLimpaPrazos();
    } else if (estado_.Opcao != u"I"_s && !emUso_()) {
        // Without a due day the pairs reopen, unless the instalment form is chosen, which keeps
        // them closed.
        PHabilitaPrazos(!Parcelas());
    }
}

void TCronogramaCondPag::CarenciaExit()
{
    // The result is not needed: on failure the warning has been given and the focus sent back.
    if (estado_.UltimaTecla == kEnterCronograma)
        FValidaCarencia();
}

void TCronogramaCondPag::NumParcelasExit()
{
    if (estado_.UltimaTecla == kEnterCronograma)
        NumParcelasExit2();
}

bool TCronogramaCondPag::NumParcelasKeyPress(QChar Tecla)
{
    return Tecla == u'-';
}

void TCronogramaCondPag::edtInterParcelasExit()
{
    if (estado_.UltimaTecla == kEnterCronograma)
        FValidaIntervaloParcelas();
}

void TCronogramaCondPag::PrazoExit(int N)
{
    if (estado_.UltimaTecla != kEnterCronograma)
        return;
    if (N == 1)
        FValidaNaoNegativo(u"Prazo1"_s, u"Prazo 1"_s);
    else
        PrazoExit2(N);
}

void TCronogramaCondPag::PercentExit(int N)
{
    if (estado_.UltimaTecla != kEnterCronograma)
        return;
    if (N == 1)
        FValidaNaoNegativo(u"Percent1"_s, u"Percentual 1"_s);
    else
        PercentExit2(N);
}

// ------------------------------------------------------------ rows

void TCronogramaCondPag::Limpar()
{
    // Index 0 is the "Prazos" form, which matches the instalment fields being closed at the end.
    // The pairs are zeroed, but whether they are enabled is left as it was.
    visao_.DefinirIndice(u"rgCondicao"_s, 0);
    PZeraPrazos();
    for (const char* c : {"NumParcelas", "edtInterParcelas", "NumDiaVencer", "Carencia"})
        visao_.DefinirTexto(QString::fromLatin1(c), u"0"_s);
    PHabilitaParcelas(false);
}

void TCronogramaCondPag::Mostrar(const QVariantHash& Linha)
{
    // A column absent from the row reads as 0, which then shows as an empty field.
    const auto inteiro = [&](const QString& Coluna) { return Linha.value(Coluna).toDouble(); };
    const double parcelas = TemNumParcelas ? inteiro(u"NUMPARCELAS"_s) : 0;
    // The form is not read from a column of its own but follows from the count: 6 instalments
    // select index 1, 0 selects "Prazos".
    visao_.DefinirIndice(u"rgCondicao"_s, parcelas >= 1 ? 1 : 0);
    visao_.DefinirTexto(u"NumParcelas"_s, inteiroCronograma(parcelas));
    for (int n = 1; n <= kPrazosCronograma; ++n) {
        visao_.DefinirTexto(prazoCronograma(n), inteiroCronograma(inteiro(u"PRAZO"_s + QString::number(n))));
        visao_.DefinirTexto(percentCronograma(n), percentualCronograma(inteiro(u"PERCENT"_s + QString::number(n))));
    }
    visao_.DefinirTexto(u"NumDiaVencer"_s, TemVencerNoDia ? inteiroCronograma(inteiro(u"VENCERNODIA"_s)) : QString());
    visao_.DefinirTexto(u"Carencia"_s, TemCarencia ? inteiroCronograma(inteiro(u"CARENCIA"_s)) : QString());
    // Unlike the other numbers, a zero interval shows as "0" and not as an empty field.
    visao_.DefinirTexto(u"edtInterParcelas"_s, QString::number(Linha.value(u"INTERVALODIASPARCELAS"_s).toInt()));
}

void TCronogramaCondPag::Preencher(QVariantHash& Linha)
{
    const auto inteiro = [&](const QString& Edit) { return int(qRound64(Valor(Edit))); };
    // In the "Prazos" form count and interval are written as 0, which is what makes Mostrar pick
    // that form again.
    if (TemNumParcelas)
        Linha.insert(u"NUMPARCELAS"_s, Parcelas() ? inteiro(u"NumParcelas"_s) : 0);
    Linha.insert(u"INTERVALODIASPARCELAS"_s, Parcelas() ? inteiro(u"edtInterParcelas"_s) : 0);
    // A due day overrides the pairs: all twelve are written as zero, whatever their fields still
    // hold. When TemVencerNoDia is off the day is ignored and the pairs are kept.
    const bool comDia = TemVencerNoDia && Valor(u"NumDiaVencer"_s) != 0;
    for (int n = 1; n <= kPrazosCronograma; ++n) {
        Linha.insert(u"PRAZO"_s + QString::number(n), comDia ? 0 : inteiro(prazoCronograma(n)));
        // Stored with two decimals, the precision ValidaGravacao sums in: 12.346 becomes 1235
        // hundredths, then 12.35.
        Linha.insert(u"PERCENT"_s + QString::number(n),
                     comDia ? 0.0 : double(qRound64(Valor(percentCronograma(n)) * 100)) / 100);
    }
    if (TemVencerNoDia)
        Linha.insert(u"VENCERNODIA"_s, inteiro(u"NumDiaVencer"_s));
    if (TemCarencia)
        Linha.insert(u"CARENCIA"_s, inteiro(u"Carencia"_s));
}
