#pragma once

#include <QString>

class TSQLConnection;

// Whether a product location is already used by the stock module's branch
// location mapping. One shared instance on the connection of the business
// layer; it lives until the program ends.
class TLocalizacaoProdutosBO {
public:
    static TLocalizacaoProdutosBO* getInstancia();
    static TLocalizacaoProdutosBO* get() { return getInstancia(); }

    TLocalizacaoProdutosBO(const TLocalizacaoProdutosBO&) = delete;
    TLocalizacaoProdutosBO& operator=(const TLocalizacaoProdutosBO&) = delete;

    // True when a branch mapping names the location code (whichever branch
    // or location id). A failure is raised as "Houve um problema ao
    // verificar se a localização está incluída em algum mapeamento" and its
    // cause.
    bool LocalizacaoEmMapeamento(const QString& CodLocal);
    // True when a product of the branch sits at the location id. A failure
    // is raised as "Houve um problema ao verificar se existe algum produto
    // com essa localização." and its cause.
    bool ExisteProdutoNaLocalizacao(const QString& CodEmpresa, int IdLocalizacao);

private:
    TLocalizacaoProdutosBO() = default;
    TSQLConnection* conexao() const;
};
