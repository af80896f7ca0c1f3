#pragma once

// The full connection class: the topics hand the connection to query
// classes that take its base.
#include "core/db/sql_connection.h"

#include <QString>
#include <qnamespace.h>

class IVisaoCadProd;

// What every topic of the product register reads: the frame's state and the
// branch's settings read once when the window is created. The modes topic
// alone changes the mode fields (Opcao ... CarregandoCopia); the window's
// creation fills the settings; the other topics only read them, except
// where a field names its writer.
struct TEstadoCadProd {
    // The letter of the mode: "I" include, "A" alter, "E" delete, "C"
    // consult, "P" a product shown after a search or navigation; empty idle.
    QString Opcao;
    // A product is on screen from consultation, search or navigation; while
    // set, returning to idle keeps mode "C".
    bool RegistroCarregado = false;
    // The code of the product to show next (searches, navigation, callers).
    QString CodigoPendente;
    // "Código" after a consultation, "Descrição" after a search: how the
    // previous/next buttons move.
    QString ChavePesquisa;
    // How new codes are drawn: 0 none, 1 branch code first, 2 typed by the
    // user, 3 the branch code's second character first, -1 invalid setting.
    int ModoCodigoProduto = 0;
    // A copy started by "repeat" is in progress, with the copied code.
    bool CopiandoProduto = false;
    QString CodigoCopiado;
    // The copied product's data are being loaded (and stay so until the
    // copy is saved or abandoned): the display and the save read it.
    bool CarregandoCopia = false;
    // The key of the last key-down (Qt::Key), 0 after key-up.
    int TeclaPressionada = 0;
    // The tax-partner lookup linked a tax profile to a product that had none
    // during this alteration (written by the tax-profile topic).
    bool PerfilVinculadoIntegracao = false;

    // Settings read at creation.
    bool UsaNFe = false;
    // 2 no e-commerce, 0 e-commerce table present without access, 1 enabled
    // with access.
    int EstadoECommerce = 2;
    bool AcessoECommerce = false;
    // The user may not open the prices tab.
    bool SemAcessoAbaPrecos = false;
    // PARANFSE.Prefeitura of the logged branch.
    int PrefeituraNFSe = 0;
    bool SemDireitoIncluirGrupo = false;
    bool SemDireitoIncluirSubGrupo = false;
    bool SemDireitoIncluirMarca = false;
    // The portaria columns are present and in use.
    bool UsaPortaria790 = false;
    // ICMS is kept by region (written by the layout topic).
    bool UsaIcmsPorRegiao = false;

    bool Inclusao() const { return Opcao == u"I"; }
    bool Alteracao() const { return Opcao == u"A"; }
    bool Exclusao() const { return Opcao == u"E"; }
    bool Consulta() const { return Opcao == u"C"; }
    bool Mostrado() const { return Opcao == u"P"; }
    bool Editando() const { return Inclusao() || Alteracao(); }
    // The field was left with Enter.
    bool SaiuComEnter() const { return TeclaPressionada == Qt::Key_Return || TeclaPressionada == Qt::Key_Enter; }
};

// What the register's topics share: its screen, the state above and the
// connection its reads and its save run on (not owned).
struct TContextoCadProd {
    IVisaoCadProd& Visao;
    TEstadoCadProd& Estado;
    TSQLConnection* Conexao = nullptr;
};
