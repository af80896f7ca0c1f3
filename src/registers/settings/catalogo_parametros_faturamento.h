#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

// Every parameter the billing parameters screen edits, as data: the control
// that edits it, the caption the user sees and searches, the tab it lies on,
// where it is stored and how its value is encoded. The engine
// (TParametrosFaturamento) loads and saves through this list; the controls
// whose value takes more than one column or a rule of its own are marked
// Particular and handled by the engine by name.
namespace catalogoFat {

// The tabs of PageControl1, in their order.
enum TAba : int {
    abaGerais = 0,
    abaPrecoCusto,
    abaSugestaoVenda,
    abaCadProdutos,
    abaLotes,
    abaOutros,
    abaCliente,
    abaNotasFiscais,
    abaIntegracaoB2B,
    abaPrecoSemImposto,
};
inline constexpr int QuantidadeAbas = 10;
QStringList LegendasAbas();

enum class TTipo {
    SN,           // check box: "S" checked, "N" not
    UmZero,       // check box: 1 checked, 0 not
    Marca,        // check box: Codigos "checked|unchecked", shown checked only for the first
    Indice,       // radio group or list: the item index as an integer
    IndiceTexto,  // the item index as a text digit; read as "0" + the text, so anything else is item 0
    Letras,       // one letter per item in Codigos; any other value selects item Outro (-1: none)
    Texto,        // as shown
    Maiusculo,    // as shown, upper-cased when saved
    Numero,       // floating-point number
    Inteiro,      // integer
    Particular,   // handled by the engine by name
};

// Where a value lives: a column of the one row of a parameter table, a key
// of the installation's or the logged branch's key/value parameters, or a
// place of its own that the engine knows by the control's name.
enum class TFonte { Parafat, Paracad, Paranf, Paratlm, Parapesq, Paradiv, Paradivemp, Propria };

struct TParametro {
    std::string_view Controle;
    std::string_view Legenda;  // UTF-8
    int Aba;
    TFonte Fonte;
    std::string_view Coluna;
    TTipo Tipo;
    std::string_view Codigos = {};
    int Outro = -1;
    // Read and written only where the table has the column.
    bool SoSeExiste = false;
};

std::span<const TParametro> Parametros();
// The entry of that control, or nullptr.
const TParametro* Parametro(const QString& Controle);
QString Legenda(const TParametro& Parametro);
QString Texto(std::string_view Utf8);

}  // namespace catalogoFat
