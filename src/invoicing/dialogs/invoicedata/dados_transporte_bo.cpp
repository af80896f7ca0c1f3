/*
 * Supplies the transport block with vehicle and carrier data and checks what was typed there.
 * Lookups go through data objects created per call on conexao_. The Verifica methods alert the
 * user about the problems they detect themselves and return false; each can be called alone, as
 * they share no result.
 */
#include "invoicing/dialogs/invoicedata/dados_transporte_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "invoicing/dialogs/invoicedata/consultas_transporte.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/parceiros/transportadoras/veiculos_dao.h"
#include "refdata/fiscal/valida_placa_veiculo.h"

#include <QRegularExpression>

// Turns "12-34-56/12345678" into "12345612345678", and a mask with nothing filled in into an empty
// string, which is how the other methods recognise a blank RNTRC.
QString TDadosTransporteBO::RntrcSemMascara(QString Rntrc)
{
    return Rntrc.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('_')).trimmed();
}

QString TDadosTransporteBO::EstadoVeiculo(const QString& Placa)
{
    return TConsultasTransporte(conexao_).EstadoDoVeiculo(Placa);
}

// The stored value is returned with its mask; one holding only mask characters counts as empty.
QString TDadosTransporteBO::RntrcVeiculo(const QString& Placa)
{
    const QString rntrc = TVeiculosDao(conexao_).RetornaRNTC(Placa).trimmed();
    return TDadosTransporteBO::RntrcSemMascara(rntrc).isEmpty() ? QString() : rntrc;
}

QList<TTransportadoraDados> TDadosTransporteBO::Transportadoras()
{
    QList<TTransportadoraDados> lista;
    for (const TTransportadoraListada& t : TTransptDao(conexao_).ListaPorNome())
        lista << TTransportadoraDados{t.CodTranspt, t.Nome, t.Placa, t.InscEst, t.TransporteProprio};
    return lista;
}

QString TDadosTransporteBO::EstadoTransportadora(const QString& CodTransp)
{
    return TTransptDao(conexao_).RetornaEstado(CodTransp);
}

// A plate must have exactly 7 characters after trimming, so "ABC-1234" with its hyphen is refused.
// FValidaPlaca judges the rest.
bool TDadosTransporteBO::VerificaPlaca(const QString& Placa, const QString& CodTransp)
{
    const QString placa = Placa.trimmed();
    if (!placa.isEmpty() && placa.size() != 7) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Placa inválida!"));
        return false;
    }
    // A blank plate is accepted unless the chosen carrier is flagged "S" for own transport.
    if (placa.isEmpty()) {
        if (!CodTransp.trimmed().isEmpty()
            && TTransptDao(conexao_).RetornaTransporteProprio(CodTransp.trimmed()) == QLatin1String("S")) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("A placa não pode ficar em branco quando a transportadora é de transporte próprio!"));
            return false;
        }
        return true;
    }
    return TValidaPlacaVeiculo().FValidaPlaca(placa);
}

// Without a plate the state is not examined at all.
bool TDadosTransporteBO::VerificaEstadoVeiculo(const QString& Estado, const QString& Placa)
{
    if (Placa.trimmed().isEmpty())
        return true;
    if (Estado.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Ao informar a placa é necessário informar também o estado do veículo."));
        return false;
    }
    static const QStringList estados =
        QStringLiteral("AC|AL|AP|AM|BA|CE|DF|ES|GO|MA|MT|MS|MG|PA|PB|PR|PE|PI|RJ|RN|RS|RO|RR|SC|SP|SE|TO")
            .split(QLatin1Char('|'));
    // Case and outer blanks are ignored, so " sp" passes; 'EX' is not in the list.
    if (!estados.contains(Estado.trimmed().toUpper())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Estado informado para o veículo inválido."));
        return false;
    }
    return true;
}

// A blank RNTRC passes; a filled one also requires the plate.
bool TDadosTransporteBO::VerificaRntrc(const QString& Rntrc, const QString& Placa)
{
    if (TDadosTransporteBO::RntrcSemMascara(Rntrc).isEmpty())
        return true;
    // Matched against the masked text, so digits without their separators fail.
    static const QRegularExpression formato(QStringLiteral("\\d{2}\\-\\d{2}-\\d{2}\\/\\d{8}"));
    if (!formato.match(Rntrc).hasMatch()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código RNTRC informado é inválido."));
        return false;
    }
    if (Placa.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("RNTRC foi informado, obrigatória a informação da placa e da UF do veículo."));
        return false;
    }
    return true;
}
