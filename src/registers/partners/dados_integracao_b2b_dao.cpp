/*
 * Reads the DADOSINTEGRACAOB2B rows that meet a condition into a list that owns them. An empty
 * result comes back as nullptr, so callers need a null test before use.
 */
#include "registers/partners/dados_integracao_b2b_dao.h"

TDadosintegracaob2bDao::TDadosintegracaob2bDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DADOSINTEGRACAOB2B"),
                 {QStringLiteral("CODIGODISTRIBUIDOR"), QStringLiteral("CHAVE")})
{
}

std::unique_ptr<TColDadosintegracaob2b> TDadosintegracaob2bDao::RetornaLista(const TCondicaoSQL& Onde)
{
    auto lista = std::make_unique<TColDadosintegracaob2b>();
    Selecionar(Onde, {}, [&](const db::TLeitorModelo& l) {
        lista->Add(l.Novo<TDadosintegracaob2b>());
        return true;
    });
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}
