#pragma once

#include <QString>
#include <functional>
#include <memory>

// The maker's library that cancels a PIX received in a NorvaBank account
// (QVDAPI_DLL.dll on the original platform). As with the gateway library,
// what carries the cancellation out is registered as a loader; without one,
// loading fails with the library's own message.
class IBibliotecaNorvaBank {
public:
    virtual ~IBibliotecaNorvaBank() = default;
    // Mensagem receives the provider's answer text.
    virtual bool CancelaPagamento(const QString& Url, int IdPagamento, const QString& Codempresa,
                                  QString& Mensagem) = 0;
};

class TNorvaBankAPIDLLService {
public:
    using Carregador = std::function<std::unique_ptr<IBibliotecaNorvaBank>()>;
    static void DefinirBiblioteca(Carregador Carregar);

    // True when NorvaBank confirmed the cancellation; Mensagem holds its
    // answer. A failure inside the call is logged ("Falha ao cancelar
    // Pagamento Digital: ") and gives false.
    bool CancelaPagamento(const QString& Url, int IdPagamento, const QString& Codempresa, QString& Mensagem);

private:
    friend TNorvaBankAPIDLLService* GetNorvaBankAPIDLLService();
    explicit TNorvaBankAPIDLLService(std::unique_ptr<IBibliotecaNorvaBank> Biblioteca);
    std::unique_ptr<IBibliotecaNorvaBank> biblioteca_;
};

// The service, loading the library on first use; raises "Não foi possível
// carregar a biblioteca QVDAPI_DLL.dll!\rO Cancelamento de pagamento
// digital não funcionará." when it cannot, keeping no instance.
TNorvaBankAPIDLLService* GetNorvaBankAPIDLLService();
