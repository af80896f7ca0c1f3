#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The lookups of the local order parameters screen: the cash accounts and
// the document types. Every value goes in bound; database errors reach the
// caller.
class TConsultasParametrosPedidos {
public:
    using Itens = QList<QPair<QString, QString>>;  // code, description

    explicit TConsultasParametrosPedidos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The chart of cash accounts (CONTACX, DESCRICAO), by description when
    // asked.
    Itens ContasCaixa(bool PorDescricao);
    bool ContaCaixaCadastrada(const QString& ContaCx);
    // The document types (TIPODOCTO, DESCTIPO), by description when asked.
    Itens TiposDocumento(bool PorDescricao);
    bool TipoDocumentoCadastrado(const QString& TipoDocto);

private:
    TCustomConnection* conexao_;
};
