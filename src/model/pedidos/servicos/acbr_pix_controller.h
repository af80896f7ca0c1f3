#pragma once

#include <QString>
#include <memory>

class TConfigcarteiradigital;
class TPagamentoDigital;
template <class T>
class TListaDe;

// Refunds ("devoluções") of PIX payments received through a payment service
// provider, configured per wallet in CONFIGCARTEIRADIGITAL. The provider is
// reached through its instant-payment API: a client-credentials token, then
// PUT /pix/{e2eid}/devolucao/{id}, over mutual TLS with the wallet's
// certificate. Where each provider's API and token addresses are is an
// installation setting: one section per provider name in
// MovantaInstalacao.ini,
//
//   [PSP Banco do Brasil]
//   EnderecoApiProducao=https://...      (also ...Teste, ...PreProducao,
//   EnderecoTokenProducao=https://...     after the wallet's environment)
//   AutoridadesCertificadoras=psp.pem     authorities trusted besides the
//                                         machine's (optional)
//
// A provider name outside the supported ones raises "PSP não encontrado: ";
// a supported one the installation gives no addresses leaves the component
// without a provider ("O PSP não foi configurado."). The provider's
// certificate is always verified, through a proxy too. The client secret,
// the certificate's pass phrase, the proxy password and the token are never
// logged nor shown.
class TACBrPIXController {
public:
    // The state the refund is made from: the receiver, the environment,
    // the connection and the provider chosen for the wallet.
    struct TComponentePix {
        QString NomeRecebedor, CEPRecebedor, CidadeRecebedor, UFRecebedor;
        int Ambiente = 0;  // 0 test, 1 production, 2 pre-production
        int TimeOut = 0;   // milliseconds; 0: the services' default wait
        QString ProxyHost, ProxyUser, ProxyPass;
        int ProxyPort = 0;
        // The provider: its name and addresses, and the wallet's
        // credentials and certificate.
        struct TPSP {
            QString Nome;
            QString EnderecoApi, EnderecoToken, ArquivoAutoridades;
            QString ClientID, ClientSecret, DeveloperApplicationKey;
            QString ArquivoCertificado, ArquivoChavePrivada, ArquivoPFX, SenhaPFX;
            int BBAPIVersao = 0;  // 1: version 2 of that provider's API
        };
        std::unique_ptr<TPSP> PSP;
        // The charge of the wallet's PIX key.
        QString ChavePix;
        int Expiracao = 0;
        double Valor = 0;
        // The refund request.
        double ValorDevolucao = 0;
        QString DescricaoDevolucao;
    };

    TACBrPIXController();
    ~TACBrPIXController();
    static TACBrPIXController* get();
    static void destruirInstancia();

    // Asks the provider to refund the whole payment; true when it accepted
    // (after a one-second wait), false when it did not or the payment has
    // no end-to-end id.
    bool DevolvePagamento(const TPagamentoDigital& Pagamento);

    std::unique_ptr<TListaDe<TConfigcarteiradigital>> RetornaConfiguracoes(int IdCarteiraDigital);
    void ConfiguraPix(const TPagamentoDigital& Pagamento);
    void ConfiguraComponente(const TConfigcarteiradigital& Configuracao);
    void DefinePSP(const TConfigcarteiradigital& Configuracao);

    const TComponentePix* Componente() const { return componente_.get(); }
    // The refund id a refund of that end-to-end id is asked with.
    static QString IdDevolucao(const QString& EndToEndID);

private:
    void verificarComponente() const;
    bool solicitarDevolucao(const QString& EndToEndID);

    std::unique_ptr<TComponentePix> componente_;
};
