#pragma once

#include <QDate>
#include <QString>

class TSQLConnection;

// The UTC offsets the NF-e documents and events carry: the one the tax
// authority reported today, and the one of a state by the table of Brazil's
// zones, with summer time where the installation switches it on. One object
// for the program; each getInstancia sets its connection (the business
// layer's shared one when none is given). "Today" is the program's clock.
class TFusoHorarioBO {
public:
    static TFusoHorarioBO* getInstancia(TSQLConnection* Conexao = nullptr);
    static void destruirInstancia();

    TFusoHorarioBO(const TFusoHorarioBO&) = delete;
    TFusoHorarioBO& operator=(const TFusoHorarioBO&) = delete;

    // The authority's offset saved today; empty when it was saved on an
    // earlier day, or never.
    QString RetornaFusoHorarioDoDia(QString& Fuso);
    // Stores the offset of the authority's answer of that date and time.
    void GravaFusoHorario(const QString& Fuso, const QString& Data, const QString& Hora);
    // The state's offset today ("-03:00"); an unknown state takes that of
    // Mato Grosso.
    QString RetornaFusoHorarioUF(const QString& UF, QString& Fuso);

    // Whether a day falls in the Brazilian summer-time period: November to
    // January whole, October from its third Sunday, February until its third
    // Sunday.
    static bool PeriodoHorarioVerao(const QDate& Dia);

private:
    TFusoHorarioBO() = default;
    TSQLConnection* conexao_ = nullptr;
};
