#pragma once

#include <QList>
#include <QString>
#include <memory>

class TColDocurec;
class TCustomConnection;
class TgbTitulo;

// One problem of an online registration: the field (or document) it is
// about and the bank's message.
struct TErroBoletoACBr {
    QString Campo;
    QString Mensagem;
};

// Registers slips with the web service of the bank and prints the
// registered ones. The slip printer reaches it through this interface; the
// shared controller is TACBrBoletoController.
class IControladorBoleto {
public:
    virtual ~IControladorBoleto() = default;
    // Loads the collection parameters of the account; false, after telling
    // the user why, when there are none.
    virtual bool FConfiguraBoleto(const QString& CodEmpresa, const QString& CodBanco, int Layout,
                                  const QString& Convenio, const QString& Modalidade, const QString& Conta,
                                  const QString& Agencia) = 0;
    // Registers each receivable; a registered one gets Status_Boleto 1,
    // each problem an error. True when the service answered.
    virtual bool RegistrarOnline(TColDocurec& Lista, QList<TErroBoletoACBr>& Erros) = 0;
    // Prints or previews the registered receivables; false when there are
    // none. Raises "Erro ao imprimir boletos.\rMotivo: " + the reason.
    virtual bool Imprimir(const TColDocurec& Lista, const QString& Impressora, bool Visualizar) = 0;
    // Writes the registered receivables to "Boleto" + ddmmyyyy + HHMM +
    // ".pdf" in the program folder and returns its path (empty when none).
    virtual QString GerarPDF(const TColDocurec& Lista) = 0;
};

// The shared controller: the bank's web service at the address of the
// installation setting EnderecoServicoBoleto, authenticated with the
// settings ClienteServicoBoleto and SegredoServicoBoleto (never logged nor
// shown). Each receivable is posted as JSON to <address>/boletos; an answer
// 200 or 201 registers it, any other answer is a refusal whose "erros" list
// (campo, mensagem) becomes the errors. No answer at all fails the call.
class TACBrBoletoController : public IControladorBoleto {
public:
    explicit TACBrBoletoController(TCustomConnection* Conexao);
    ~TACBrBoletoController() override;

    // The shared controller on the connection given the first time.
    static TACBrBoletoController* get(TCustomConnection* Conexao = nullptr);
    static void destruirInstancia();

    bool FConfiguraBoleto(const QString& CodEmpresa, const QString& CodBanco, int Layout, const QString& Convenio,
                          const QString& Modalidade, const QString& Conta, const QString& Agencia) override;
    bool RegistrarOnline(TColDocurec& Lista, QList<TErroBoletoACBr>& Erros) override;
    bool Imprimir(const TColDocurec& Lista, const QString& Impressora, bool Visualizar) override;
    QString GerarPDF(const TColDocurec& Lista) override;

private:
    struct Configuracao;
    TgbTitulo titulo(const class TDocurec& Docurec) const;

    TCustomConnection* conexao_;
    std::unique_ptr<Configuracao> configuracao_;
};
