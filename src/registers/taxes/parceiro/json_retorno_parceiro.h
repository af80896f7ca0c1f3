#pragma once

#include <QList>
#include <QString>

class TJSONParser;

// The documents the tax-data partner answers with, each read from its JSON
// text by its constructor through TJSONParser: accents are removed before
// parsing, every scalar is read as text and a missing member reads as
// empty; a nested object or list is read by the matching class. Lists keep
// the answer's order.

template <class T>
class TJSONColecaoParceiro {
public:
    TJSONColecaoParceiro() = default;
    // The elements of a JSON array text (none for anything else).
    explicit TJSONColecaoParceiro(const QString& Json);
    explicit TJSONColecaoParceiro(const TJSONParser& Lista);

    void Add(const T& Item) { itens_.append(Item); }
    int Count() const { return static_cast<int>(itens_.size()); }
    const T& GetItem(int Indice) const { return itens_.at(Indice); }
    T& GetItem(int Indice) { return itens_[Indice]; }

private:
    QList<T> itens_;
};

// A product an answer names: its code in this system when codInterno is
// "S", else a reference the system sent.
class TJSONPerfilProdutos {
public:
    TJSONPerfilProdutos() = default;
    explicit TJSONPerfilProdutos(const QString& Json);
    explicit TJSONPerfilProdutos(const TJSONParser& Json);

    QString codInterno;
    QString codProduto;
};
using TJSONColPerfilProdutos = TJSONColecaoParceiro<TJSONPerfilProdutos>;

// The federal taxation of a profile (the PIS CST is the one of "cstCofins").
class TJSONTributacoes {
public:
    TJSONTributacoes() = default;
    explicit TJSONTributacoes(const QString& Json);
    explicit TJSONTributacoes(const TJSONParser& Json);

    QString aliqIpi, cstIpi, aliqPis, aliqCofins, cstCofins, ncm, cest, nri;
};

// The ICMS of one state; rates with "." as the decimal sign.
class TJSONTributacoesUF {
public:
    TJSONTributacoesUF() = default;
    explicit TJSONTributacoesUF(const QString& Json);
    explicit TJSONTributacoesUF(const TJSONParser& Json);

    QString uf, cst, csosn, cfop, aliqIcms, baseIcms, aliqIcmsSt, baseIcmsSt, mvaIcmsSt, aliqFcp;
};
using TJSONColTributacoesUF = TJSONColecaoParceiro<TJSONTributacoesUF>;

class TJSONPerfilImposto {
public:
    TJSONPerfilImposto() = default;
    explicit TJSONPerfilImposto(const QString& Json);
    explicit TJSONPerfilImposto(const TJSONParser& Json);

    QString codigo;
    QString descricao;
    QString uf;
    TJSONColPerfilProdutos produtos;
    TJSONTributacoes tributacoes;
    TJSONColTributacoesUF tributacoesUF;
};
using TJSONColPerfis = TJSONColecaoParceiro<TJSONPerfilImposto>;

// The header of a profile answer. amb, prodEnv, prodRet and prodNaoRet are
// integers: a missing or non-integer one raises the conversion's error.
class TJSONPerfilCabecalho {
public:
    TJSONPerfilCabecalho() = default;
    explicit TJSONPerfilCabecalho(const QString& Json);
    explicit TJSONPerfilCabecalho(const TJSONParser& Json);

    QString sugestao;
    int amb = 0;
    QString cnpj, dataHora, transacao, mensagem;
    int prodEnv = 0;
    int prodRet = 0;
    int prodNaoRet = 0;
    QString comportamentosParceiro, comportamentosCliente, versao, duracao;
};

// The answer of a profile query.
class TJSONRetorno {
public:
    TJSONRetorno() = default;
    explicit TJSONRetorno(const QString& Json);

    TJSONColPerfis perfis;
    TJSONColPerfilProdutos produtosSemRetorno;
    TJSONPerfilCabecalho cabecalho;
};

// The body of an error answer.
class TJSONRetornoErro {
public:
    explicit TJSONRetornoErro(const QString& Json);

    QString codigo, mensagem, detalhe;
};

// One product of the catalogue search.
class TJSONPesquisaProduto {
public:
    TJSONPesquisaProduto() = default;
    explicit TJSONPesquisaProduto(const QString& Json);
    explicit TJSONPesquisaProduto(const TJSONParser& Json);

    QString codParceiro, descricao, cest, ean, ncm;
};
using TJSONColPesquisaProdutos = TJSONColecaoParceiro<TJSONPesquisaProduto>;

// The answer of the catalogue search: the whole body is the list.
class TJSONRetornoPesquisa {
public:
    TJSONRetornoPesquisa() = default;
    explicit TJSONRetornoPesquisa(const QString& Json);

    TJSONColPesquisaProdutos produtos;
};
