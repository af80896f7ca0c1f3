/*
 * Implements the checked setters of the RPS record and the formatters that produce its texts. The
 * setters are generated from the field list in the header, so a new field there gets its length
 * check without code here. The formatters are static and do not touch the record; callers format
 * first and then store.
 */
#include "model/fiscal/emissao/obj_rps.h"

#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"

#include <QTime>

namespace {

void confereTamanhoRPS(const QString& Valor, int Limite, const char* Rotulo, const char* Fim)
{
    // A text exactly at the limit passes, and a negative limit turns the check off. Length counts
    // QString's UTF-16 units, not bytes.
    if (Limite >= 0 && Valor.size() > Limite)
        throw Exception(QStringLiteral("Tamanho do campo \"%1\"%2").arg(QString::fromUtf8(Rotulo), QString::fromUtf8(Fim)));
}

QString dddDoTelefoneRPS(const QString& Telefone)
{
    // "1133334444" gives "11", while the eight-character "33334444" is taken to have no area code.
    return Telefone.size() >= 9 ? Telefone.left(2) : QString();
}

}  // namespace

#define MOVANTA_CAMPO_RPS_DEFINE(Nome, Limite, Rotulo, Fim) \
    void TObjRPS::Set##Nome(const QString& Valor)           \
    {                                                       \
        confereTamanhoRPS(Valor, Limite, Rotulo, Fim);      \
        Nome##_ = Valor;                                    \
    }
MOVANTA_CAMPOS_RPS(MOVANTA_CAMPO_RPS_DEFINE)
#undef MOVANTA_CAMPO_RPS_DEFINE

QString TObjRPS::DDDTelefoneTomador() const { return dddDoTelefoneRPS(TelefoneTomador_); }

QString TObjRPS::DDDCelularTomador() const { return dddDoTelefoneRPS(CelularTomador_); }

QString TObjRPS::DDDFaxTomador() const { return dddDoTelefoneRPS(FaxTomador_); }

QString TObjRPS::IdInfRps() const { return QStringLiteral("rps") + NumeroRPS_ + SerieRPS_ + TipoRPS_; }

QString TObjRPS::FormataValor(double Valor)
{
    const double arredondado = FArredondaFormato(2, Valor);
    QString texto = QString::number(arredondado, 'f', 2);
    // A small negative such as -0.001 can round to zero and keep its sign.
    if (texto == QLatin1String("-0.00"))
        texto = QStringLiteral("0.00");
    return texto;
}

QString TObjRPS::FormataValorInteiro(qint64 Valor)
{
    return QString::number(Valor) + QStringLiteral(".00");
}

QString TObjRPS::FormataAliquota(double Aliquota)
{
    // Five decimals guarantee a point, which stops the zero trimming: 5 goes "0.05000" to "0.05",
    // and 100 goes "1.00000" to "1." to "1".
    QString texto = QString::number(Aliquota / 100, 'f', 5);
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    if (texto == QLatin1String("-0"))
        texto = QStringLiteral("0");
    return texto;
}

QString TObjRPS::FormataDataEmissao(const QDateTime& Data)
{
    // The time part of Data is ignored, so two calls for the same date can differ.
    return (Data.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T')
            + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")))
        .trimmed();
}

QString TObjRPS::FormataDataEmissaoTexto(const QString& Data)
{
    const QDate data = QDate::fromString(Data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(Data));
    return FormataDataEmissao(QDateTime(data, QTime()));
}
