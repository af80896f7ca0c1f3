/*
 * Compares a customer's stored registration sheet with the values on the form, asks whether the
 * sheet should follow, and writes it later. Both sides are first brought to the same plain text,
 * so masks and date types don't count as differences. The work is in two calls on the same object:
 * PAtualizaFichaCadastral fills pendentes_, and PGravaFichaCadastral empties it into the sheet.
 */
#include "registers/customers/ficha_cadastral_cliente.h"

#include "core/funcoes/message_util.h"
#include "model/pedidos/parceiros/clientes/ficha_cadastral_dao.h"
#include "registers/customers/visao_cad_clie.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFormatoData = u"dd/MM/yyyy"_s;

QString semCaracteres(QString Texto, const QString& Caracteres)
{
    for (const QChar c : Caracteres)
        Texto.remove(c);
    return Texto;
}

// A date field's text, empty while it holds only its mask.
QString dataDoCampo(const QString& Texto)
{
    // An untouched mask such as "__/__/____" strips down to nothing and gives an empty string,
    // while "05/03/1990" comes back whole.
    return semCaracteres(Texto, u"/ _"_s).isEmpty() ? QString() : Texto.trimmed();
}

// A stored value as the comparison reads it: a date in the field's format,
// text without trailing blanks.
QString textoArmazenado(const QVariant& Valor)
{
    if (Valor.isNull())
        return {};
    if (Valor.typeId() == QMetaType::QDate)
        return Valor.toDate().toString(kFormatoData);
    if (Valor.typeId() == QMetaType::QDateTime)
        return Valor.toDateTime().date().toString(kFormatoData);
    return Valor.toString().trimmed();
}

}  // namespace

TFichaCadastralCliente::TFichaCadastralCliente(IVisaoCadClie& Visao, TCustomConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

// The keys are sheet column names and must match TFichaCadastralDao::Colunas(): a column missing
// here would read as empty in the comparison. A document typed as "123.456.789-09" becomes
// "12345678909".
QHash<QString, QString> TFichaCadastralCliente::daTela() const
{
    const auto t = [this](const char* Controle) { return visao_.Texto(QString::fromLatin1(Controle)); };
    return {
        {u"NOMECLI"_s, t("Nome").trimmed()},
        {u"DATANASCIMENTOCLI"_s, dataDoCampo(t("Dt_Nascimento"))},
        {u"CGCCPFCLI"_s, semCaracteres(t("CGCCPF"), u"-/."_s)},
        {u"ENDERECORESCLI"_s, t("Endereco").trimmed()},
        {u"NUMERORESCLI"_s, t("edtNumero").trimmed()},
        {u"BAIRRORESCLI"_s, t("Bairro").trimmed()},
        {u"UFRESCLI"_s, t("Estado")},
        {u"CODCIDADERESCLI"_s, t("CodCidade")},
        {u"CEPRESCLI"_s, t("Cep")},
        {u"TELEFONECLI"_s, semCaracteres(t("Fone").trimmed(), u")(-"_s)},
        {u"CELULARCLI"_s, t("PrefixCelular") + t("Celular")},
        {u"EMAILCLI"_s, t("EMail").trimmed()},
    };
}

bool TFichaCadastralCliente::PAtualizaFichaCadastral(const QString& CodCliente)
{
    // Clearing first means that every return of false leaves nothing for PGravaFichaCadastral to
    // write.
    pendentes_.clear();
    TFichaCadastralDao dao(conexao_);
    const auto ficha = dao.DadosDoCliente(CodCliente);
    if (!ficha)
        return false;
    const QHash<QString, QString> tela = daTela();
    bool diferente = false;
    for (const QString& c : TFichaCadastralDao::Colunas()) {
        // The sheet's phone is compared as the screen's is.
        QString armazenado = textoArmazenado(ficha->value(c));
        if (c == u"TELEFONECLI"_s)
            armazenado = semCaracteres(armazenado, u")(-"_s);
        if (armazenado != tela.value(c).trimmed()) {
            diferente = true;
            break;
        }
    }
    // The question is put only when a difference was found, as the left side of the || already
    // ends the call otherwise.
    if (!diferente || !TMessageUtil::Perguntar(u"Há diferenças entre a ficha cadastral e o cadastro do cliente.\r"
                                               u"Deseja atualizar a ficha cadastral?"_s))
        return false;
    // All the screen's values are kept, not just the one that differed, since the comparison stops
    // at the first difference.
    for (auto i = tela.cbegin(); i != tela.cend(); ++i) {
        if (i.key() == u"DATANASCIMENTOCLI"_s)
            continue;
        pendentes_.insert(i.key(), i.value());
    }
    // The birth date only when the field holds one.
    const QDate nascimento = QDate::fromString(tela.value(u"DATANASCIMENTOCLI"_s), kFormatoData);
    // It is kept as a QDate, not as text; a blank or impossible date such as 31/02/1990 is left
    // out of the values altogether.
    if (nascimento.isValid())
        pendentes_.insert(u"DATANASCIMENTOCLI"_s, nascimento);
    return true;
}

void TFichaCadastralCliente::PGravaFichaCadastral(const QString& CodCliente)
{
    if (pendentes_.isEmpty())
        return;
    // The exchange empties pendentes_ as it takes the values, so a second call writes nothing.
    const QHash<QString, QVariant> valores = std::exchange(pendentes_, {});
    TFichaCadastralDao(conexao_).AtualizaDoCliente(CodCliente, valores);
}
