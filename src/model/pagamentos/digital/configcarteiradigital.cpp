/*
 * Converts four wallet secrets between plain text and the scrambled form kept in the model's
 * properties. campoDoSegredo gives a secret's column name and width, guardado finds the property
 * that holds it, and reading and setting both rely on the two. Whether a value is scrambled is
 * judged from its length and characters alone, so the widths here must agree with the length the
 * setter produces.
 */
#include "model/pagamentos/digital/configcarteiradigital.h"

#include "core/funcoes/excecao.h"
#include "core/seguranca/criptografia.h"

#include <QRegularExpression>

namespace {

struct CampoSegredo {
    const char* nome;  // the column, as messages name it
    int largura;       // of the column: the stored form fills it
};

CampoSegredo campoDoSegredo(TConfigcarteiradigital::TipoSegredo Qual)
{
    switch (Qual) {
    case TConfigcarteiradigital::TipoSegredo::ClientSecret:
        return {"Client_Secret", 500};
    case TConfigcarteiradigital::TipoSegredo::AccessToken:
        return {"Access_Token_Key", 500};
    case TConfigcarteiradigital::TipoSegredo::SenhaCertificado:
        return {"Senha_Certificado", 50};
    case TConfigcarteiradigital::TipoSegredo::SenhaProxy:
        break;
    }
    // SenhaProxy leaves the switch to arrive here, and so would a new enumerator without a case of
    // its own; guardado follows the same pattern, so the two must be extended together.
    return {"Proxy_Password", 100};
}

// The stored form is two characters 0-9A-Z per byte, padded to fill the
// column so that it does not tell the secret's length.
bool segredoNaFormaGuardada(const QString& Texto, int Largura)
{
    static const QRegularExpression pares(QStringLiteral("^[0-9A-Z]+$"));
    return Texto.size() == Largura && pares.match(Texto).hasMatch();
}

}  // namespace

TConfigcarteiradigital::TConfigcarteiradigital() = default;

QString& TConfigcarteiradigital::guardado(TipoSegredo Qual)
{
    // Casting const away is valid because this overload runs only on a non-const object and the
    // reference is to one of its own members.
    return const_cast<QString&>(static_cast<const TConfigcarteiradigital*>(this)->guardado(Qual));
}

const QString& TConfigcarteiradigital::guardado(TipoSegredo Qual) const
{
    switch (Qual) {
    case TipoSegredo::ClientSecret:
        return m_Client_Secret;
    case TipoSegredo::AccessToken:
        return m_Access_Token_Key;
    case TipoSegredo::SenhaCertificado:
        return m_Senha_Certificado;
    case TipoSegredo::SenhaProxy:
        break;
    }
    return m_Proxy_Password;
}

QString TConfigcarteiradigital::Segredo(TipoSegredo Qual) const
{
    const QString& texto = guardado(Qual);
    if (!segredoNaFormaGuardada(texto, campoDoSegredo(Qual).largura))
        return texto;
    return FDescriptografa(texto);
}

void TConfigcarteiradigital::DefinirSegredo(TipoSegredo Qual, const QString& Texto)
{
    const CampoSegredo c = campoDoSegredo(Qual);
    if (Texto.isEmpty()) {
        // An empty secret is not scrambled; its length never equals the column width, so Segredo
        // hands it back as it is.
        guardado(Qual).clear();
        return;
    }
    // Each byte takes two characters, so half the width is the limit: 25 for Senha_Certificado
    // (50) and 250 for Client_Secret (500). Raising here leaves the previous secret in place.
    if (Texto.size() > c.largura / 2)
        throw Exception(QStringLiteral("O campo %1 da configuração da carteira digital aceita até %2 caracteres.")
                            .arg(QLatin1String(c.nome))
                            .arg(c.largura / 2));
    guardado(Qual) = FCriptografa(Texto, c.largura / 2);
}
