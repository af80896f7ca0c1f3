// Writes fuel dispensings into MVABAST as the pump controller does: one row
// per dispensing, open (EMITIDO "N"), with the nozzle's totaliser carried on
// from its last dispensing.
//
//   bomba_simulada BANCO BICO LITROS PRODUTO [GRADE] [DATA dd/mm/yyyy] [HORA hh:mm:ss]
//
// BANCO is a database file (embedded engine) or "host:path"; the login is
// ISC_USER and ISC_PASSWORD from the environment. The date and time default
// to now. Exit 0 when the row was written, 1 with the reason on stderr.
#include "core/db/anexo.h"
#include "core/db/comando.h"
#include "core/db/transacao.h"
#include "core/funcoes/excecao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

#include <exception>

namespace {

int falha(const QString& Motivo)
{
    QTextStream(stderr) << Motivo << '\n';
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return falha(QStringLiteral("uso: bomba_simulada BANCO BICO LITROS PRODUTO [GRADE] [DATA] [HORA]"));
    bool ok = false;
    const double litros = a[3].toDouble(&ok);
    if (!ok || litros <= 0)
        return falha(QStringLiteral("litragem inválida: ") + a[3]);
    const QDateTime agora = QDateTime::currentDateTime();
    const QDate data = a.size() > 6 ? QDate::fromString(a[6], QStringLiteral("dd/MM/yyyy")) : agora.date();
    const QString hora = a.size() > 7 ? a[7] : agora.time().toString(QStringLiteral("hh:mm:ss"));
    if (!data.isValid() || !QTime::fromString(hora, QStringLiteral("hh:mm:ss")).isValid())
        return falha(QStringLiteral("data ou hora inválida"));
    try {
        db::Anexo anexo({a[1], qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA")),
                         qEnvironmentVariable("ISC_PASSWORD")});
        db::Transacao t(anexo);
        // The totaliser goes on from the nozzle's last dispensing.
        db::Comando ultimo(anexo, QStringLiteral("SELECT FIRST 1 ENCERRANTEFINAL FROM MVABAST WHERE CODBICO = :BICO "
                                                 "ORDER BY DATA DESC, HORA DESC"));
        ultimo.definir(QStringLiteral("BICO"), a[2]);
        ultimo.executar(t);
        const double inicial = ultimo.proximo() ? ultimo.valor(0).toDouble() : 0;
        db::Comando grava(anexo, QStringLiteral("INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, CODPROD, CODGRADE, "
                                                "EMITIDO, ENCERRANTEINICIAL, ENCERRANTEFINAL) VALUES (:DATA, :HORA, "
                                                ":BICO, :LITROS, :PRODUTO, :GRADE, 'N', :INICIAL, :FINAL)"));
        grava.definir(QStringLiteral("DATA"), QDateTime(data, QTime(0, 0)));
        grava.definir(QStringLiteral("HORA"), hora);
        grava.definir(QStringLiteral("BICO"), a[2]);
        grava.definir(QStringLiteral("LITROS"), litros);
        grava.definir(QStringLiteral("PRODUTO"), a[4]);
        grava.definir(QStringLiteral("GRADE"), a.size() > 5 ? a[5] : QStringLiteral("0000"));
        grava.definir(QStringLiteral("INICIAL"), inicial);
        grava.definir(QStringLiteral("FINAL"), inicial + litros);
        grava.executar(t);
        t.confirmar();
    } catch (const std::exception& e) {
        return falha(MensagemDe(e));
    }
    return 0;
}
