/*
 * Holds the single NorvaBank library instance and passes PIX cancellations on to it. The loader
 * given to DefinirBiblioteca is used when GetNorvaBankAPIDLLService first needs the library, and
 * the resulting service owns what was loaded.
 */
#include "model/pedidos/servicos/norvabank_api_dll_service.h"

#include "model/pedidos/servicos/biblioteca_pagamento_digital.h"

namespace {

pagamentoDigital::TBibliotecaCarregada<IBibliotecaNorvaBank, TNorvaBankAPIDLLService>& bibliotecaNorvaBank()
{
    // Shared by the registration and the getter below, which must see the same holder for a
    // registered loader to take effect.
    static pagamentoDigital::TBibliotecaCarregada<IBibliotecaNorvaBank, TNorvaBankAPIDLLService> b;
    return b;
}

}  // namespace

TNorvaBankAPIDLLService::TNorvaBankAPIDLLService(std::unique_ptr<IBibliotecaNorvaBank> Biblioteca)
    : biblioteca_(std::move(Biblioteca))
{
}

void TNorvaBankAPIDLLService::DefinirBiblioteca(Carregador Carregar)
{
    bibliotecaNorvaBank().Definir(std::move(Carregar));
}

TNorvaBankAPIDLLService* GetNorvaBankAPIDLLService()
{
    // Construction happens in this lambda because the private constructor is open to this friend
    // function, not to the holder template.
    return bibliotecaNorvaBank().Obter("QVDAPI_DLL.dll", 
                                 [](std::unique_ptr<IBibliotecaNorvaBank> b) { return new TNorvaBankAPIDLLService(std::move(b)); });
}

bool TNorvaBankAPIDLLService::CancelaPagamento(const QString& Url, int IdPagamento, const QString& Codempresa,
                                               QString& Mensagem)
{
    try {
        return biblioteca_->CancelaPagamento(Url, IdPagamento, Codempresa, Mensagem);
    } catch (const std::exception& e) {
        // Mensagem is not reset here: after an exception it keeps whatever the caller or the
        // library had put in it.
        pagamentoDigital::RegistrarFalhaCancelamento("TNorvaBankAPIDLLService", e);
        return false;
    }
}
