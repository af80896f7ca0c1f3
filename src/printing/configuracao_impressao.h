#pragma once

#include "core/db/dao_tabela.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// The print configuration of the text reports: one RELATORP row per system
// code, option key and workstation (the computer's name, or "*DEFAULT*" for
// every workstation), and the read-only shipped defaults of RLPADRAO. The
// configuration dialog and the preview write RELATORP through
// TConfiguracaoImpressaoDao; the set-up routine reads it before each report.

// One row of RELATORP (an RLPADRAO row fills only the columns it has).
// Yes/no columns hold "V"/"F"; their readers also take "S".
struct TLinhaRelatorP {
    Q_GADGET
    Q_PROPERTY(QString Sistema MEMBER Sistema)
    Q_PROPERTY(QString OpcaoMenu MEMBER OpcaoMenu)
    Q_PROPERTY(QString ConfigLocal MEMBER ConfigLocal)
    Q_PROPERTY(int TamanhoForm MEMBER TamanhoForm)
    Q_PROPERTY(int LinhasCabecalho MEMBER LinhasCabecalho)
    Q_PROPERTY(int LinhasRodape MEMBER LinhasRodape)
    Q_PROPERTY(QString Porta MEMBER Porta)
    Q_PROPERTY(QString Compressao MEMBER Compressao)
    Q_PROPERTY(QString Negrito MEMBER Negrito)
    Q_PROPERTY(QString Expandido MEMBER Expandido)
    Q_PROPERTY(QString XL_P MEMBER XL_P)
    Q_PROPERTY(QString Impressora MEMBER Impressora)
    Q_PROPERTY(QString EstiloWindows MEMBER EstiloWindows)
    Q_PROPERTY(QString Paisagem MEMBER Paisagem)
    Q_PROPERTY(int TamFonteWin MEMBER TamFonteWin)
    Q_PROPERTY(int Zoom MEMBER Zoom)
    Q_PROPERTY(QString NomeFonte MEMBER NomeFonte)
    Q_PROPERTY(QString EstiloFonte MEMBER EstiloFonte)

public:
    QString Sistema;
    QString OpcaoMenu;
    QString ConfigLocal;
    int TamanhoForm = 0;
    int LinhasCabecalho = 0;
    int LinhasRodape = 0;
    QString Porta;
    QString Compressao;
    QString Negrito;
    QString Expandido;
    QString XL_P;
    QString Impressora;
    QString EstiloWindows;
    QString Paisagem;
    int TamFonteWin = 0;
    int Zoom = 0;
    QString NomeFonte;
    QString EstiloFonte;
};

namespace configImpressao {

// CONFIGLOCAL of the row that serves every workstation.
inline const QString ConfigDefault = QStringLiteral("*DEFAULT*");
// The least form length accepted, in lines.
inline constexpr int MinimoLinhas = 10;
inline const QString TextoMinimoLinhas =
    QStringLiteral("A quantidade mínima permitida para o número de linhas é 10!");

inline QString VouF(bool Valor) { return Valor ? QStringLiteral("V") : QStringLiteral("F"); }

// A local row: CONFIGLOCAL neither empty nor "*DEFAULT*".
bool EhLocal(const QString& ConfigLocal);

// The running program's system code ("KWF" until the main window set it).
QString SistemaAtual();
// This workstation's name as RELATORP keys it (at most 15 characters).
QString NomeComputador();

// The stored key of an option (with the branch prefix when the installation
// asks for it) is FOpcaoMenuImpressao of rotinas/configura_impressao.h.

// The printer models of the dialog's list: caption and the IMPRESSORA code
// (empty for the Windows default printer), in the list's order.
struct ItemLista {
    QString Texto;
    QString Codigo;
};
const QList<ItemLista>& ModelosImpressora();
// The ports of the list "Porta": the Windows default printer (stored empty),
// LPT1 to LPT9 and COM1 to COM4 (stored as shown).
const QList<ItemLista>& Portas();
// The pitch choices of "Compressão": 10 (empty), 12, 17.5 and 20 c/pol.
const QList<ItemLista>& Compressoes();

}  // namespace configImpressao

// RELATORP and RLPADRAO on a connection of the caller's. Statements run in
// the connection's transaction when one is active. A read fills the columns
// the row has and leaves the others empty.
class TConfiguracaoImpressaoDao : public db::TDaoModelo<TLinhaRelatorP> {
public:
    explicit TConfiguracaoImpressaoDao(TCustomConnection* Conexao);

    // The row of Sistema, OpcaoMenu (the stored key) and ConfigLocal.
    std::optional<TLinhaRelatorP> Busca(const QString& Sistema, const QString& OpcaoMenu,
                                        const QString& ConfigLocal);
    // The workstation's row, else the "*DEFAULT*" row.
    std::optional<TLinhaRelatorP> BuscaLocalOuDefault(const QString& Sistema, const QString& OpcaoMenu,
                                                      const QString& Computador);
    // The RLPADRAO row of the system code and key (matched exactly), else
    // the table's first row; none when the table is empty.
    std::optional<TLinhaRelatorP> BuscaPadrao(const QString& Sistema, const QString& OpcaoMenu);

    // Writes the columns the configuration dialog owns (all but the font and
    // zoom columns) into the row of Linha's key, inserting it when missing.
    // NUMERORELATORIO is always "0".
    void Grava(const TLinhaRelatorP& Linha);
    // Deletes one row.
    void Apaga(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal);
    // The preview's font and zoom columns of a row, inserting a row with only
    // its key, NUMERORELATORIO "0" and these columns when missing.
    void GravaFonteZoom(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal, int Zoom,
                        int TamFonte, const QString& EstiloFonte, const QString& NomeFonte);

private:
    std::optional<TLinhaRelatorP> primeira(TSQLQuery& Query);
    void escrever(const QString& Texto, const TLinhaRelatorP& Linha);
};
