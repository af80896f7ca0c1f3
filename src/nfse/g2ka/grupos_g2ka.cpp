/*
 * Turns field values into the text of G2KA records, one "|"-separated line per group. Setters of
 * the base class cut and convert a value, then store it under its field number. Gerar later joins
 * the identifier and the stored fields through MontaLinha, which yields an empty string for most
 * groups without data. Groups A, K and M adjust the field list before that step. The zero-fill
 * flag given at construction decides how amounts that are not positive are written.
 */
#include "nfse/g2ka/grupos_g2ka.h"

#include "core/sessao/sessao_atual.h"
#include "params/faturamento/paranfse.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QDate>

QString TTiposDados::FormataData(const QDateTime& Valor) { return Valor.toString(QStringLiteral("yyyy-MM-dd")); }

QString TTiposDados::FormataDataHora(const QDateTime& Valor)
{
    return Valor.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

QString TTiposDados::FormataDataTipo(int Tipo, const QDateTime& Valor)
{
    return Tipo == TClasseGrupoBase::TipoData ? FormataData(Valor) : FormataDataHora(Valor);
}

// Keeps ASCII digits and turns a comma into a point; everything else is dropped, thousands points
// included, so "1.234,56" gives "1234.56".
QString TTiposDados::FormataNumero(const QString& Texto)
{
    QString r;
    for (const QChar c : Texto)
        if (c.isDigit() && c.unicode() < 128)
            r += c;
        else if (c == QLatin1Char(','))
            r += QLatin1Char('.');
    return r;
}

QString TTiposDados::FormataSimNao(const QString& Texto)
{
    const QString t = Texto.toUpper();
    if (t == QLatin1String("SIM") || t == QLatin1String("S"))
        return QStringLiteral("1");
    if (t == QLatin1String("NAO") || t == QLatin1String("N"))
        return QStringLiteral("2");
    return {};
}

QString TTiposDados::formataDecimal(double Valor, int Casas) const
{
    if (Valor > 0)
        return QString::number(Valor, 'f', Casas);
    // Reached for zero and below: the field stays empty unless zero filling is on.
    return zeroPreenchido_ ? QStringLiteral("0.00") : QString();
}

QString TTiposDados::FormataDecimal2(double Valor) const { return formataDecimal(Valor, 2); }

QString TTiposDados::FormataDecimal4(double Valor) const { return formataDecimal(Valor, 4); }

QString TTiposDados::FormataDecimalTipo(int Tipo, double Valor) const
{
    return Tipo == TClasseGrupoBase::TipoDecimal2 ? FormataDecimal2(Valor) : FormataDecimal4(Valor);
}

// Zero filling applies when the G2KA integration is in use, or else when the branch's provider
// standard is 10. A branch without settings gets false.
bool FZeroPreenchidoG2KA(TSQLConnection* Conexao)
{
    if (configuracoesFiscais::FUtilizaIntegracaoG2KA(Conexao))
        return true;
    const auto parametros = TParanfseDao(Conexao).Busca(sessaoAtual::codigoFilial());
    return parametros && parametros->GetPadrao() == 10;
}

TClasseGrupoBase::TClasseGrupoBase(QString Identificador, int Campos, bool ZeroPreenchido)
    : Tipos(ZeroPreenchido), identificador_(std::move(Identificador))
{
    for (int i = 0; i < Campos; ++i)
        campos_.append(QString());
}

// Field numbers start at 1 and must not exceed the count given to the constructor, since the index
// is not checked.
void TClasseGrupoBase::Texto(int Campo, const QString& Valor) { campos_[Campo - 1] = Valor; }

void TClasseGrupoBase::Corte(int Campo, const QString& Valor, int N) { campos_[Campo - 1] = Valor.left(N); }

void TClasseGrupoBase::Numero(int Campo, const QString& Valor, int N) { campos_[Campo - 1] = TrataNumero(Valor.left(N)); }

// The cut to N characters comes before parsing, so separators count towards N.
void TClasseGrupoBase::Decimal(int Campo, const QString& Valor, int N, int Tipo)
{
    campos_[Campo - 1] = TrataDecimal(Tipo, Valor.left(N));
}

void TClasseGrupoBase::Data(int Campo, const QString& Valor, int Tipo) { campos_[Campo - 1] = TrataData(Tipo, Valor); }

void TClasseGrupoBase::SimNao(int Campo, const QString& Valor, bool PrimeiroCaractere)
{
    campos_[Campo - 1] = TrataSimNao(PrimeiroCaractere ? Valor.left(1) : Valor);
}

QString TClasseGrupoBase::TrataData(int Tipo, const QString& Texto) const
{
    // Text already in ISO form is not parsed: it passes unchanged as date and time, or loses
    // everything from the "T" on.
    if (Texto.contains(QLatin1Char('T')) && Texto.contains(QLatin1Char('-')))
        return Tipo == TipoDataHora ? Texto : Texto.left(Texto.indexOf(QLatin1Char('T')));
    if (Texto.isEmpty())
        return {};
    const QString t = Texto.trimmed();
    QDateTime valor = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!valor.isValid()) {
        const QDate data = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        // A date without a time gets midnight; text that fits neither format becomes 1950-01-01
        // instead of an empty field.
        valor = data.isValid() ? QDateTime(data, QTime(0, 0)) : QDateTime(QDate(1950, 1, 1), QTime(0, 0));
    }
    return TTiposDados::FormataDataTipo(Tipo, valor);
}

QString TClasseGrupoBase::TrataDecimal(int Tipo, const QString& Texto) const
{
    QString t = Texto.trimmed();
    // A point counts as the decimal mark only when there is no comma. "1.234,56" loses its point
    // and reads as 1234.56, while "1234.56" keeps its value.
    if (!t.contains(QLatin1Char('.')) || t.contains(QLatin1Char(',')))
        t.remove(QLatin1Char('.'));
    else
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    bool ok = false;
    double valor = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        valor = 0;
    return Tipos.FormataDecimalTipo(Tipo, valor);
}

bool TClasseGrupoBase::CamposVazios(const QStringList& Lista)
{
    // Starts at 1 because item 0 is the group identifier, which is always filled.
    for (qsizetype i = 1; i < Lista.size(); ++i)
        if (!Lista.at(i).isEmpty())
            return false;
    return true;
}

// A "|" or line break inside a value would shift the fields or split the record, so each becomes a
// space and the length stays the same.
QString FValorCampoG2KA(QString Valor)
{
    for (QChar& c : Valor)
        if (c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return Valor;
}

QString TClasseGrupoBase::MontaLinha(const QStringList& Lista)
{
    const QString& id = Lista.at(0);
    static const QStringList sempre{QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("KD"),
                                    QStringLiteral("KI")};
    // These four groups are written even without data; any other empty group gives an empty
    // string.
    if (CamposVazios(Lista) && !sempre.contains(id))
        return {};
    QString linha = id;
    for (qsizetype i = 1; i < Lista.size(); ++i)
        linha += QLatin1Char('|') + FValorCampoG2KA(Lista.at(i));
    // Y alone ends with a closing separator.
    if (id == QLatin1String("Y"))
        linha += QLatin1Char('|');
    return linha;
}

QStringList TClasseGrupoBase::Lista() const { return QStringList{identificador_} + campos_; }

QString TClasseGrupoBase::Gerar() const { return MontaLinha(Lista()); }

QString TClasseGrupoA::Gerar() const
{
    QStringList lista{Identificador()};
    for (int i = 1; i <= 2; ++i)
        if (!Campo(i).isEmpty())
            lista << Campo(i);
    // Keeps one empty field so that an empty group comes out as "A|" and not as a bare "A".
    if (lista.size() == 1)
        lista << QString();
    return MontaLinha(lista);
}

QString TClasseGrupoK::Gerar() const
{
    QStringList lista = Lista();
    // The 15 extra fields are empty, so they lengthen a filled line but don't make an empty group
    // count as filled.
    if (Extensao)
        for (int i = 0; i < 15; ++i)
            lista << QString();
    return MontaLinha(lista);
}

QString TClasseGrupoM::Gerar() const
{
    QStringList lista = Lista();
    // Fields 9 and 10 go together or not at all. If either is empty, the list is cut to the
    // identifier and fields 1 to 8.
    if (Campo(9).isEmpty() || Campo(10).isEmpty())
        lista = lista.mid(0, 9);
    return MontaLinha(lista);
}
