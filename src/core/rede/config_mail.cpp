/*
 * Keeps the e-mail account in one INI section, with user and password in an encoded form. ler()
 * fills a TConfigEmail from the file or the defaults, encodes credentials found in the clear and
 * saves them through gravar(). gravar() stores credentials as given, so a caller passes plain text
 * through codificar() first and gets it back with decodificar().
 */
#include "core/rede/config_mail.h"

#include "core/seguranca/criptografia.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"

#include <QFileInfo>

namespace configMail {

namespace {
const QString kSecaoEmail = QStringLiteral("Email");

// Exact match: "s", "Sim" and an empty text all count as no.
bool simNao(const QString& valor)
{
    return valor == QLatin1String("S");
}

QString sn(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}
}  // namespace

QString arquivo()
{
    return plataforma::pastaPrograma() + QStringLiteral("ConfigMail.ini");
}

bool existe()
{
    return QFileInfo(arquivo()).isFile();
}

QString codificar(const QString& Texto)
{
    return TCriptografia().CriptografarNumerico(Texto);
}

QString decodificar(const QString& Texto)
{
    // Three stored digits stand for one character, so the length passed on is a third of the text:
    // 12 digits give 4. A text of 2 or fewer would give 0.
    if (Texto.size() <= 2)
        return Texto;
    return TCriptografia().DescriptografarNumerico(Texto, static_cast<int>(Texto.size() / 3));
}

TConfigEmail ler()
{
    TIniFile ini(arquivo());
    TConfigEmail c;
    c.OpcaoEnvio = ini.ReadString(kSecaoEmail, QStringLiteral("OpcaoEnvio"), QStringLiteral("0")).toInt();
    c.NomeEmpresa = ini.ReadString(kSecaoEmail, QStringLiteral("NomeEmpresa"), QStringLiteral("NOME DA EMPRESA"));
    c.De = ini.ReadString(kSecaoEmail, QStringLiteral("De"), QStringLiteral("seuemail@provedor.com.br"));
    c.Servidor = ini.ReadString(kSecaoEmail, QStringLiteral("Servidor_smtp"), QStringLiteral("smtp.provedor.com.br"));
    c.Autenticado = simNao(ini.ReadString(kSecaoEmail, QStringLiteral("Autenticado"), QStringLiteral("S")));
    // With "N" as the default, a file without this key counts as plain text and goes through the
    // conversion below.
    c.Criptografia = simNao(ini.ReadString(kSecaoEmail, QStringLiteral("Criptografia"), QStringLiteral("N")));
    c.Usuario = ini.ReadString(kSecaoEmail, QStringLiteral("Usuario"), QStringLiteral("SEU LOGIN"));
    c.Senha = ini.ReadString(kSecaoEmail, QStringLiteral("Senha"), QStringLiteral("SUA SENHA"));
    c.SSL = simNao(ini.ReadString(kSecaoEmail, QStringLiteral("SSL"), QStringLiteral("S")));
    c.AutenticaServidorHH = simNao(ini.ReadString(kSecaoEmail, QStringLiteral("AUTENTICASERVIDORHH"), QStringLiteral("S")));
    // Without a file nothing is rewritten, and the defaults come back as they are, not encoded.
    if (!c.Criptografia && existe()) {
        // A file of an older version: its credentials are in the clear; it
        // is rewritten at once so they no longer stay that way.
        c.Usuario = codificar(c.Usuario);
        c.Senha = codificar(c.Senha);
        gravar(c);
        // Brings the flag in line with what gravar() writes, which follows Autenticado.
        c.Criptografia = c.Autenticado;
    }
    return c;
}

bool gravar(const TConfigEmail& Conta)
{
    TIniFile ini(arquivo());
    bool ok = ini.WriteString(kSecaoEmail, QStringLiteral("OpcaoEnvio"), QString::number(Conta.OpcaoEnvio));
    // The write stands left of && so that it runs even after an earlier failure; one failed key
    // keeps ok false to the end.
    ok = ini.WriteString(kSecaoEmail, QStringLiteral("NomeEmpresa"), Conta.NomeEmpresa.trimmed()) && ok;
    ok = ini.WriteString(kSecaoEmail, QStringLiteral("De"), Conta.De.trimmed()) && ok;
    ok = ini.WriteString(kSecaoEmail, QStringLiteral("Servidor_smtp"), Conta.Servidor.trimmed()) && ok;
    ok = ini.WriteString(kSecaoEmail, QStringLiteral("Autenticado"), sn(Conta.Autenticado)) && ok;
    // Follows Autenticado, not Conta.Criptografia: the credentials written below are either the
    // encoded ones or blank.
    ok = ini.WriteString(kSecaoEmail, QStringLiteral("Criptografia"), sn(Conta.Autenticado)) && ok;
    ok = ini.WriteString(kSecaoEmail, QStringLiteral("Usuario"), Conta.Autenticado ? Conta.Usuario : QString()) && ok;
    ok = ini.WriteString(kSecaoEmail, QStringLiteral("Senha"), Conta.Autenticado ? Conta.Senha : QString()) && ok;
    ok = ini.WriteString(kSecaoEmail, QStringLiteral("SSL"), sn(Conta.SSL)) && ok;
    ok = ini.WriteString(kSecaoEmail, QStringLiteral("AUTENTICASERVIDORHH"), sn(Conta.AutenticaServidorHH)) && ok;
    return ok;
}

}  // namespace configMail
