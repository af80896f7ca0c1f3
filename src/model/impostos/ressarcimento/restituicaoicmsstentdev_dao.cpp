/*
 * Reads, inserts and deletes the entry rows of restitutions. Each row points to its restitution by
 * IDRESTITUICAOICMSSTDEV, which Inserir does not fill in, so the caller sets it beforehand.
 */
#include "model/impostos/ressarcimento/restituicaoicmsstentdev_dao.h"

#include "model/pagamentos/falha_escrita.h"

TRestituicaoicmsstentdevDAO::TRestituicaoicmsstentdevDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("RESTITUICAOICMSSTENTDEV"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColRestituicaoicmsstentdev> TRestituicaoicmsstentdevDAO::RetornarLista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColRestituicaoicmsstentdev>();
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

bool TRestituicaoicmsstentdevDAO::Inserir(const TRestituicaoicmsstentdev& Linha)
{
    try {
        // Linha is const, so the number is trimmed on a copy. Anything InserirModelo sets on the
        // row stays in that copy, and the caller's object keeps its Id.
        TRestituicaoicmsstentdev gravada = Linha;
        gravada.SetNumnfentrada(Linha.GetNumnfentrada().trimmed());
        InserirModelo(&gravada);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", "TRestituicaoicmsstentdevDAO", e);
    }
}

void TRestituicaoicmsstentdevDAO::ExcluirDaRestituicao(int IdRestituicao)
{
    try {
        ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("IDRESTITUICAOICMSSTDEV = :IDRESTITUICAOICMSSTDEV"),
                                            {{QStringLiteral("IDRESTITUICAOICMSSTDEV"), IdRestituicao}}));
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", "TRestituicaoicmsstentdevDAO", e);
    }
}
