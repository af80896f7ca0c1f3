#include "model/pedidos/dav/idav.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"

namespace {

const Registro<TFactoryDAV::TFabrica>::Valor& fabricaDav()
{
    return Registro<TFactoryDAV::TFabrica>::atual();
}

}  // namespace

bool TFactoryDAV::TemDocumento(uint8_t TipoDAV)
{
    return TipoDAV == 0 || TipoDAV == 1 || TipoDAV == 2 || TipoDAV == 6 || TipoDAV == 10;
}

std::shared_ptr<IDav> TFactoryDAV::ObterTipoDeVenda(TSQLConnection* Conexao, uint8_t TipoDAV,
                                                    std::shared_ptr<const TParamdav> Paramdav,
                                                    const QString& Codempresa)
{
    try {
        if (!TemDocumento(TipoDAV))
            return nullptr;
        // A kind that has a document must get one: a sale without it could
        // be neither numbered nor saved.
        if (!fabricaDav())
            throw Exception(QStringLiteral("Os documentos DAV não estão disponíveis neste programa."));
        return fabricaDav()(Conexao, TipoDAV, std::move(Paramdav), Codempresa);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao obter tipo de venda.\r") + MensagemDe(e), e);
    }
}

