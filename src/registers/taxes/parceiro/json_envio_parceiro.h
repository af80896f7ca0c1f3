#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The documents the tax-data partner is sent: plain objects the caller
// fills, each written by its GerarJSON member by member in a fixed order,
// one member per line, lines ending in CR LF, strings with standard JSON
// escaping.

// The recipient of a profile query (owned by the caller).
class TJSONDestinatario {
public:
    QStringList ufs;  // each trimmed when written
    QString cfop;
    int caracTrib = 0;  // 99: not configured (never sent)
    int finalidade = 0;
    bool simplesNacional = false;
    int origem = 0;
    bool substIcms = false;

    QString GerarJSON() const;
};

// One product of a profile query.
class TJSONProdutos {
public:
    QString codigo;
    bool interno = false;
    QString codParceiro;
    QString descricao;
    QString ncm;

    QString GerarJSON() const;
};

class TJSONColProdutos {
public:
    void Add(const TJSONProdutos& Produto) { itens_.append(Produto); }
    int Count() const { return static_cast<int>(itens_.size()); }
    const TJSONProdutos& GetItem(int Indice) const { return itens_.at(Indice); }

private:
    QList<TJSONProdutos> itens_;
};

// The profile query (route "/perfilimposto"). The recipient is the caller's.
class TJSONEnvioPerfilImposto {
public:
    QString parceiro;
    QString cnpj;
    QString dataHora;  // set by the service from the request's token
    QString regimeTribut;
    QString uf;
    QString cnae;
    QString regimeEspecial;
    bool substIcms = false;
    bool interdependente = false;
    const TJSONDestinatario* destinatario = nullptr;
    TJSONColProdutos produtos;

    QString GerarJSON() const;
};

// The catalogue search by description (route "/pesquisa").
class TJSONEnvioPesquisa {
public:
    QString parceiro;
    QString cnpj;
    QString dataHora;  // set by the service
    QString descricao;

    QString GerarJSON() const;
};

namespace jsonParceiro {
// The text as a JSON string literal, quotes included.
QString Texto(const QString& Valor);
}  // namespace jsonParceiro
