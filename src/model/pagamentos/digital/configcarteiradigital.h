#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// The configuration of one digital wallet in a branch (one
// CONFIGCARTEIRADIGITAL row): the bank account the money lands in, where the
// wallet is offered, the PIX key and fee, value limits, proxy, time-out and
// the payment provider's credentials. A new configuration has every text
// empty and every number zero.
//
// The provider's client secret and access token and the certificate and
// proxy pass phrases are secrets: their properties hold them only in their
// stored form, scrambled with the installation's key (core/seguranca/
// criptografia.h), so a configuration read, listed or written back never
// carries them in the clear. Their plain text is asked for (Segredo) only by
// the code that hands it to the provider, and a new one is set (DefinirSegredo)
// only in plain text. Neither ever goes to a log or into a message.
class TConfigcarteiradigital {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Banco, {})
    MOVANTA_COLUNA(QString, Agencia, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(int, Idcarteiradigital, 0)
    MOVANTA_COLUNA(int, Prevenda, 0)
    MOVANTA_COLUNA(int, Checkout, 0)
    MOVANTA_COLUNA(QString, DescricaoCarteira, {})
    MOVANTA_COLUNA(int, TipoChavePix, 0)
    MOVANTA_COLUNA(QString, ChavePix, {})
    MOVANTA_COLUNA(int, TipoTaxaDescontoPix, 0)
    MOVANTA_COLUNA(double, TaxaDescontoPix, 0)
    MOVANTA_COLUNA(QString, TipoLancamentoTaxaPix, {})
    MOVANTA_COLUNA(QString, ContaCaixaTaxaPix, {})
    MOVANTA_COLUNA_F(QString, ImagemQrCodePix, {}, "blob")
    MOVANTA_COLUNA(double, ValorMinimo, 0)
    MOVANTA_COLUNA(double, ValorMaximo, 0)
    MOVANTA_COLUNA(int, NFE, 0)
    MOVANTA_COLUNA(QString, Proxy_Host, {})
    MOVANTA_COLUNA(int, Proxy_Port, 0)
    MOVANTA_COLUNA(QString, Proxy_User, {})
    MOVANTA_COLUNA(QString, Proxy_Password, {})
    MOVANTA_COLUNA(int, TimeOut, 0)
    MOVANTA_COLUNA(int, Ambiente, 0)
    MOVANTA_COLUNA(QString, Client_Id, {})
    MOVANTA_COLUNA(QString, Client_Secret, {})
    MOVANTA_COLUNA(QString, Developer_Aplication, {})
    MOVANTA_COLUNA(QString, Access_Token_Key, {})
    MOVANTA_COLUNA(QString, Account_Id, {})
    MOVANTA_COLUNA(QString, Arquivo_Chave_Privada, {})
    MOVANTA_COLUNA(QString, Arquivo_Certificado, {})
    MOVANTA_COLUNA(QString, Arquivo_PFX, {})
    MOVANTA_COLUNA(QString, Senha_Certificado, {})
    MOVANTA_COLUNA(QString, Nome_Recebedor, {})
    MOVANTA_COLUNA(QString, CEP_Recebedor, {})
    MOVANTA_COLUNA(QString, Cidade_Recebedor, {})
    MOVANTA_COLUNA(QString, Estado_Recebedor, {})
    MOVANTA_COLUNA(QString, PSP_Atual, {})
    MOVANTA_COLUNA(int, IdCarteiraDigitalMovantaWeb, 0)

public:
    TConfigcarteiradigital();

    enum class TipoSegredo { ClientSecret, AccessToken, SenhaCertificado, SenhaProxy };
    // The plain text of a secret. A value kept in the clear by an older
    // program (not in the stored form) is taken as it is. Raises when the
    // installation has no key to read a stored one.
    QString Segredo(TipoSegredo Qual) const;
    // Keeps a new secret in its stored form (empty stays empty). Raises,
    // naming the field and not its value, when the installation has no key
    // or the secret is too long for its column in that form.
    void DefinirSegredo(TipoSegredo Qual, const QString& Texto);

private:
    QString& guardado(TipoSegredo Qual);
    const QString& guardado(TipoSegredo Qual) const;

public:

    // The branch's NorvaBank token, filled by the DAO for a NorvaBank wallet.
    QString TokenZevirArid;
};

using TColConfigcarteiradigital = TListaDe<TConfigcarteiradigital>;
