#pragma once

#include "registers/settings/visao_parametros_nfe.h"

#include <QHash>
#include <QList>
#include <QString>

class TSQLConnection;

// The NF-e parameters of a branch ("Parâmetros da NF-e"): the environment,
// the layout version that every message version of the row follows, the
// state whose web services are called, the folders of the XML documents and
// of the schemas, the tax-regime code, synchronous sending, the A3
// certificate, the PDV receivable on the DANFE and the addresses of the
// authority's services for the state, environment and version chosen. It
// edits the PARANFE row of the branch and its PARANFEWS rows on Conexao
// (not owned). A branch without a row starts from the table's defaults,
// its state and the tax-regime code its regime calls for.
class TParametrosNFe {
public:
    TParametrosNFe(IVisaoParametrosNFe& Visao, TSQLConnection* Conexao, QString CodEmpresa);

    // A service the issuing calls: its type code in PARANFEWS and the name
    // the grid shows.
    struct TServico {
        QString Tipo;
        QString Nome;
    };
    static const QList<TServico>& Servicos();
    // The namespace of the NF-e documents, written with the row.
    static QString PortalFiscal();

    // The lists and every control from the stored row (or the defaults),
    // the services' addresses, the first tab shown.
    void FormCreate();
    // The state, environment or version changed: the grid shows the
    // addresses of the new choice, those typed for an earlier one kept
    // while the screen is open.
    void ChaveServicosMudou();
    // The "..." buttons: the folder chosen replaces the text.
    void BtDiretorioXMLClick();
    void BtDiretorioXSDClick();
    // The checks, the folders made, then PARANFE and the addresses in one
    // transaction; the parameters are read afresh and the screen closes.
    void BtOkClick();
    void BtCancelarClick();

private:
    QString chaveAtual() const;
    void guardarGrade();
    void mostrarServicos();
    bool conferir();
    bool criarPasta(const QString& Controle, const QString& Pasta);
    void gravar();

    IVisaoParametrosNFe& visao_;
    TSQLConnection* conexao_;
    QString codEmpresa_;
    // The key the grid shows now ("UF|environment|version") and the
    // addresses typed, by key and service type.
    QString chaveGrade_;
    QHash<QString, QHash<QString, QString>> digitados_;
};
