/*
 * Gives a UTC offset, either the one saved today from the tax authority's answer or one worked out
 * from the state and summer time. RetornaFusoHorarioDoDia leaves its text empty when no row of
 * today exists; RetornaFusoHorarioUF does not read the saved offset at all. Both work on the
 * connection set by the latest getInstancia call and rethrow failures as Exception with the
 * cause's text.
 */
#include "model/fiscal/certificado/fuso_horario_bo.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/certificado/fuso_horario_dao.h"

#include <QStringList>

namespace {

std::unique_ptr<TFusoHorarioBO>& instanciaFusoHorarioBO()
{
    static std::unique_ptr<TFusoHorarioBO> i;
    return i;
}

QDate terceiroDomingo(int Ano, int Mes)
{
    // Walks to the first Sunday, then goes two weeks on: 1 October 2018 is a Monday, the first
    // Sunday is the 7th and the result the 21st.
    QDate d(Ano, Mes, 1);
    while (d.dayOfWeek() != Qt::Sunday)
        d = d.addDays(1);
    return d.addDays(14);
}

struct FusoDaUF {
    const char* padrao;
    const char* verao;
};

FusoDaUF fusoDaUF(const QString& UF)
{
    static const QStringList semVerao3 = {QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("CE"),
                                          QStringLiteral("BA"), QStringLiteral("MA"), QStringLiteral("PA"),
                                          QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"),
                                          QStringLiteral("RN"), QStringLiteral("SE"), QStringLiteral("TO")};
    static const QStringList semVerao4 = {QStringLiteral("AM"), QStringLiteral("RO"), QStringLiteral("RR")};
    static const QStringList comVerao3 = {QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"),
                                          QStringLiteral("MG"), QStringLiteral("PR"), QStringLiteral("RJ"),
                                          QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SP")};
    if (semVerao3.contains(UF))
        return {"-03:00", "-03:00"};
    if (UF == QLatin1String("AC"))
        return {"-05:00", "-05:00"};
    if (semVerao4.contains(UF))
        return {"-04:00", "-04:00"};
    if (comVerao3.contains(UF))
        return {"-03:00", "-02:00"};
    // States in none of the lists end here, and so does unknown, empty or lower-case text.
    return {"-04:00", "-03:00"};
}

}  // namespace

TFusoHorarioBO* TFusoHorarioBO::getInstancia(TSQLConnection* Conexao)
{
    if (!instanciaFusoHorarioBO())
        instanciaFusoHorarioBO().reset(new TFusoHorarioBO());
    // Set on every call, so a pointer kept from earlier also moves to the latest connection; null
    // goes back to the shared one.
    instanciaFusoHorarioBO()->conexao_ = Conexao ? Conexao : TConexao::getInstancia()->GetConexao();
    return instanciaFusoHorarioBO().get();
}

void TFusoHorarioBO::destruirInstancia()
{
    instanciaFusoHorarioBO().reset();
}

QString TFusoHorarioBO::RetornaFusoHorarioDoDia(QString& Fuso)
{
    Fuso.clear();
    try {
        const auto linha = TFusoHorarioDao::getInstancia(conexao_)->Busca();
        const QString formato = QStringLiteral("dd/MM/yyyy");
        // Compared as day text, so the time of saving does not matter; a missing date formats to
        // empty text and cannot equal today.
        if (linha && linha->GetData().date().toString(formato) == relogio::hoje().toString(formato))
            Fuso = linha->GetFusoHorario();
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
    return Fuso;
}

void TFusoHorarioBO::GravaFusoHorario(const QString& Fuso, const QString& Data, const QString& Hora)
{
    try {
        TFusoHorarioDao::getInstancia(conexao_)->Grava(Fuso, Data, Hora);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

bool TFusoHorarioBO::PeriodoHorarioVerao(const QDate& Dia)
{
    // The first day counts and the closing Sunday does not: true from 21 October 2018, false again
    // from 17 February 2019.
    switch (Dia.month()) {
    case 11:
    case 12:
    case 1:
        return true;
    case 10:
        return Dia >= terceiroDomingo(Dia.year(), 10);
    case 2:
        return Dia < terceiroDomingo(Dia.year(), 2);
    default:
        return false;
    }
}

QString TFusoHorarioBO::RetornaFusoHorarioUF(const QString& UF, QString& Fuso)
{
    try {
        const FusoDaUF fuso = fusoDaUF(UF);
        // HorarioVeraoAtivo is asked only within the period, as && stops at the first false. On 15
        // January SP gets -02:00 when it is active and -03:00 otherwise; AL gets -03:00 either
        // way.
        const bool verao = PeriodoHorarioVerao(relogio::hoje()) && TFusoHorarioDao::getInstancia(conexao_)->HorarioVeraoAtivo();
        Fuso = QLatin1String(verao ? fuso.verao : fuso.padrao);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
    return Fuso;
}
