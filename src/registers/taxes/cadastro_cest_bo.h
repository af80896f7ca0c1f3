#pragma once

#include "refdata/fiscal/codcest.h"

#include <QChar>
#include <QString>
#include <memory>

class TCustomConnection;

// The CEST register and its pick-list without their windows: the code as
// it is kept (seven digits), the characters a description refuses, the
// checks of code and description, the previous and next codes going round,
// the searches and the writes through CODCEST's DAO. Works on the
// connection given (not owned); the DAO's failures reach the caller.
class TCadastroCestBO {
public:
    explicit TCadastroCestBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    static constexpr int kMaxDescricao = 500;

    // Trimmed, its rightmost seven characters, zero-padded on the left.
    static QString CodigoNormalizado(const QString& Codigo);
    static QString SoDigitos(const QString& Texto);
    // Whether a character may be typed in a description or in the search
    // text (most punctuation and a few signs may not).
    static bool CaracterePermitido(QChar Caractere);
    // The description without double or single quotes.
    static QString SemAspas(const QString& Texto);
    // The warning of a description that cannot be saved; empty when it can.
    static QString ConfereDescricao(const QString& Descricao);
    // Whether a code is made of digits only (a code the pick-list may
    // hand over).
    static bool CodigoValido(const QString& Codigo);

    std::unique_ptr<TCodcest> Busca(const QString& Codigo);
    // The code before (after) Codigo; past either end, the other end's.
    std::unique_ptr<TCodcest> Anterior(const QString& Codigo);
    std::unique_ptr<TCodcest> Proximo(const QString& Codigo);
    // The register's search: every code whose description holds the text
    // (quotes dropped, upper-cased, trimmed); every code for an empty text.
    std::unique_ptr<TColCodcest> PesquisaRegistro(const QString& Texto);
    // The pick-list's search: description or code holding the text (quotes
    // dropped, lower-cased, trimmed); every code for an empty text.
    std::unique_ptr<TColCodcest> PesquisaLista(const QString& Texto);
    std::unique_ptr<TColCodcest> Lista();

    // A new code: version 30/12/1899 and external identity 0.
    void Inclui(const QString& Codigo, const QString& Descricao);
    // Rewrites the row loaded under its old code, with the code typed now.
    void Altera(const TCodcest& Carregado, const QString& CodigoNovo, const QString& Descricao);
    void Exclui(const QString& Codigo);

private:
    TCustomConnection* conexao_;
};
