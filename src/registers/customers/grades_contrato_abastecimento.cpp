/*
 * Fills three text grids, reacts to the keys typed in them and checks their cells. The grids
 * themselves are the only store of the rows: row 0 holds the titles, data starts at row 1, and one
 * data row is kept even when it is blank. Enter and Reconfere both pass through checaCelula, which
 * hands the cell to the check of its grid, and those checks may rewrite the cell in its normal
 * form as well as accept or refuse it. A refusal with a message goes through recusa, which leaves
 * the user on the faulty cell. LinhasPreenchidas finally reads back the rows that have a first
 * cell.
 */
#include "registers/customers/grades_contrato_abastecimento.h"

#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_numero.h"
#include "registers/customers/consultas_contrato_abastecimento.h"
#include "registers/customers/visao_aut_abast.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kGradesPlacas = u"GridPlacas"_s;
const QString kGradesProd = u"GridProd"_s;
const QString kGradesProdLib = u"GridProdLib"_s;

// The counts must agree with the titles set in FormataTitulos: clearing, moving and reading rows
// all stop at this number, so a column beyond it would be left out of them. Any name other than
// the first two counts as GridProdLib.
int gradesColunas(const QString& Grade)
{
    if (Grade == kGradesPlacas)
        return 2;
    return Grade == kGradesProd ? 5 : 4;
}

// Numbers written into the grids by this class pass through this one mask, which keeps three
// decimals.
QString gradesNumero(double Valor)
{
    return formatarMascara(u"0.000"_s, Valor);
}

QString gradesNumeroDaLinha(const QVariantHash& Linha, const char* Coluna)
{
    // A column that is missing or NULL converts to 0 and is shown as a zero, not as a blank cell.
    return gradesNumero(Linha.value(QLatin1String(Coluna)).toDouble());
}

}  // namespace

// Both references are only kept, so the view and the queries must outlive this object.
TGradesContratoAbastecimento::TGradesContratoAbastecimento(IVisaoAutAbast& Visao,
                                                           TConsultasContratoAbastecimento& Consultas)
    : visao_(Visao), consultas_(Consultas)
{
}

void TGradesContratoAbastecimento::FormataTitulos()
{
    const auto titulos = [this](const QString& Grade, const QStringList& Titulos) {
        IGradeTexto& g = visao_.Grade(Grade);
        for (int c = 0; c < Titulos.size(); ++c)
            g.DefinirCelula(c, 0, Titulos[c]);
    };
    titulos(kGradesPlacas, {u"Placa"_s, u"Veículo"_s});
    titulos(kGradesProd, {u"Código"_s, u"Produto"_s, u"Preço Prom."_s, u"Qtd. Máxima"_s, u"Vlr. Máximo"_s});
    titulos(kGradesProdLib, {u"Código"_s, u"Produto"_s, u"Qtd. Máxima"_s, u"Vlr. Máximo"_s});
}

void TGradesContratoAbastecimento::Esvaziar()
{
    for (const QString& g : {kGradesPlacas, kGradesProd, kGradesProdLib})
        Esvaziar(g);
}

void TGradesContratoAbastecimento::Esvaziar(const QString& Grade)
{
    IGradeTexto& g = visao_.Grade(Grade);
    // The rows are blanked before the grid shrinks to the titles and one data row, so the result
    // does not depend on what the grid does with the text of rows cut off. Row 1 is blanked again
    // afterwards, because it may not have existed before.
    for (int l = 1; l < g.Linhas(); ++l)
        esvaziarLinha(Grade, l);
    g.DefinirLinhas(2);
    esvaziarLinha(Grade, 1);
}

void TGradesContratoAbastecimento::esvaziarLinha(const QString& Grade, int Linha)
{
    IGradeTexto& g = visao_.Grade(Grade);
    for (int c = 0; c < gradesColunas(Grade); ++c)
        g.DefinirCelula(c, Linha, QString());
}

void TGradesContratoAbastecimento::PMostraPlacas(const QList<QVariantHash>& Placas)
{
    Esvaziar(kGradesPlacas);
    IGradeTexto& g = visao_.Grade(kGradesPlacas);
    // One row for the titles and one for each plate, but at least 2: no plates give 2 rows, three
    // plates give 4.
    g.DefinirLinhas(int(Placas.size()) + 1 < 2 ? 2 : int(Placas.size()) + 1);
    int l = 1;
    for (const QVariantHash& p : Placas) {
        g.DefinirCelula(0, l, p.value(u"PLACA"_s).toString().trimmed());
        g.DefinirCelula(1, l, p.value(u"VEICULO"_s).toString().trimmed());
        ++l;
    }
}

void TGradesContratoAbastecimento::PMostraProdutos(const QList<QVariantHash>& Precos,
                                                   const QList<QVariantHash>& Autorizados)
{
    Esvaziar(kGradesProd);
    IGradeTexto& p = visao_.Grade(kGradesProd);
    p.DefinirLinhas(std::max(2, int(Precos.size()) + 1));
    int l = 1;
    for (const QVariantHash& r : Precos) {
        p.DefinirCelula(0, l, r.value(u"CODPROD"_s).toString().trimmed());
        p.DefinirCelula(1, l, r.value(u"DESCRICAO"_s).toString().trimmed());
        // The price takes column 2 here, which puts the maximum quantity and value in columns 3
        // and 4. GridProdLib has no price, so there the same two amounts sit in columns 2 and 3.
        p.DefinirCelula(2, l, gradesNumeroDaLinha(r, "PRECOPROM"));
        p.DefinirCelula(3, l, gradesNumeroDaLinha(r, "QUANTMAX"));
        p.DefinirCelula(4, l, gradesNumeroDaLinha(r, "VALORMAX"));
        ++l;
    }
    Esvaziar(kGradesProdLib);
    IGradeTexto& a = visao_.Grade(kGradesProdLib);
    a.DefinirLinhas(std::max(2, int(Autorizados.size()) + 1));
    l = 1;
    for (const QVariantHash& r : Autorizados) {
        a.DefinirCelula(0, l, r.value(u"CODPROD"_s).toString().trimmed());
        a.DefinirCelula(1, l, r.value(u"DESCRICAO"_s).toString().trimmed());
        a.DefinirCelula(2, l, gradesNumeroDaLinha(r, "QUANTMAX"));
        a.DefinirCelula(3, l, gradesNumeroDaLinha(r, "VALORMAX"));
        ++l;
    }
}

// The page is named by its caption, so these texts have to match the captions of the tabs exactly.
void TGradesContratoAbastecimento::mostrarAba(const QString& Grade)
{
    if (Grade == kGradesPlacas)
        visao_.DefinirTexto(u"PageControl"_s, u"Veículos"_s);
    else if (Grade == kGradesProd)
        visao_.DefinirTexto(u"PageControl"_s, u"Preços Promocionais"_s);
    else
        visao_.DefinirTexto(u"PageControl"_s, u"Produtos Autorizados"_s);
}

// The result is false in every case, so a check can tell, select and refuse in a single return.
// The page is brought forward before its grid gets the focus.
bool TGradesContratoAbastecimento::recusa(const QString& Grade, int Coluna, int Linha, const QString& Mensagem)
{
    TMessageUtil::MostrarInformacao(Mensagem);
    visao_.Grade(Grade).Selecionar(Coluna, Linha);
    mostrarAba(Grade);
    visao_.Focar(Grade);
    return false;
}

bool TGradesContratoAbastecimento::existe(const QString& Grade, const QString& Codigo, int Linha)
{
    IGradeTexto& g = visao_.Grade(Grade);
    // Row Linha is passed over so that a row does not count as its own duplicate. The comparison
    // respects case, which is why FormataGrid turns a plate into capitals before asking.
    for (int l = 1; l < g.Linhas(); ++l)
        if (l != Linha && g.Celula(0, l).trimmed() == Codigo.trimmed())
            return true;
    return false;
}

bool TGradesContratoAbastecimento::FExistePlaca(const QString& Codigo, int Linha)
{
    return existe(kGradesPlacas, Codigo, Linha);
}

bool TGradesContratoAbastecimento::FExisteProd(const QString& Codigo, int Linha)
{
    return existe(kGradesProd, Codigo, Linha);
}

bool TGradesContratoAbastecimento::FExisteProdLib(const QString& Codigo, int Linha)
{
    return existe(kGradesProdLib, Codigo, Linha);
}

bool TGradesContratoAbastecimento::FormataGrid(int Coluna, int Linha)
{
    // The vehicle column is free text; only the plate is checked.
    if (Coluna != 0)
        return true;
    IGradeTexto& g = visao_.Grade(kGradesPlacas);
    QString placa = g.Celula(0, Linha).trimmed().toUpper();
    if (placa.isEmpty())
        return recusa(kGradesPlacas, 0, Linha, u"A placa não pode ficar em branco!"_s);
    // A plate typed without a hyphen must have 7 characters and gets one after the third:
    // "abc1234" becomes "ABC1234" and then "ABC-1234". One typed with a hyphen must have 8
    // characters in all.
    if (placa.contains(u'-')) {
        if (placa.size() != 8)
            return recusa(kGradesPlacas, 0, Linha, u"Placa inválida!"_s);
    } else if (placa.size() == 7) {
        placa = placa.left(3) + u'-' + placa.mid(3, 4);
    } else {
        return recusa(kGradesPlacas, 0, Linha, u"Placa inválida!"_s);
    }
    // Stored before the search for duplicates, so the cell already shows the plate in the form the
    // message names. The search also relies on that form: "ABC1234" typed now is found equal to an
    // "ABC-1234" entered earlier.
    g.DefinirCelula(0, Linha, placa);
    if (FExistePlaca(placa, Linha))
        return recusa(kGradesPlacas, 0, Linha, u"A placa "_s + placa + u" já exite na lista!"_s);
    return true;
}

bool TGradesContratoAbastecimento::checaProduto(const QString& Grade, int Linha, bool Combustivel)
{
    IGradeTexto& g = visao_.Grade(Grade);
    QString codigo = g.Celula(0, Linha).trimmed();
    // An empty code opens the product search. Giving it up, or choosing a blank code, clears the
    // row and refuses the cell without a message.
    if (codigo.isEmpty()) {
        QString escolhido;
        QString descricao;
        if (!visao_.PesquisarProduto(escolhido, descricao) || escolhido.trimmed().isEmpty()) {
            esvaziarLinha(Grade, Linha);
            visao_.Grade(Grade).Selecionar(0, Linha);
            return false;
        }
        // A code picked in the search goes on through the same checks as a typed one.
        codigo = escolhido.trimmed();
        g.DefinirCelula(0, Linha, codigo);
        g.DefinirCelula(1, Linha, descricao);
    }
    const auto produto = consultas_.LocalizaProduto(codigo);
    if (!produto) {
        // The whole row is cleared, not just the code, so that the description and amounts of an
        // earlier product do not stay beside an empty code.
        esvaziarLinha(Grade, Linha);
        return recusa(Grade, 0, Linha, u"Produto não cadastrado!"_s);
    }
    // Combustivel is true for GridProdLib only. With GrupoCombustivel empty the group is not
    // checked, so the owner has to fill it in before the grid is used.
    if (Combustivel && !GrupoCombustivel.isEmpty() && produto->CodGrupo == GrupoCombustivel) {
        esvaziarLinha(Grade, Linha);
        return recusa(Grade, 0, Linha,
                      u"Nesta operação só serão aceitos produtos que não pertencem ao grupo de combustíveis!"_s);
    }
    // The code compared is the one the lookup returned, not the text typed, so two ways of typing
    // the same product still meet as a duplicate.
    if (existe(Grade, produto->CodProd, Linha)) {
        esvaziarLinha(Grade, Linha);
        return recusa(Grade, 0, Linha, u"O código "_s + produto->CodProd + u" já exite na lista!"_s);
    }
    g.DefinirCelula(0, Linha, produto->CodProd);
    g.DefinirCelula(1, Linha, produto->Descricao);
    // The product's own price is proposed only in an empty cell; a promotional price already typed
    // survives when the code is checked again.
    if (Grade == kGradesProd && g.Celula(2, Linha).trimmed().isEmpty())
        g.DefinirCelula(2, Linha, gradesNumero(produto->Preco));
    return true;
}

bool TGradesContratoAbastecimento::checaNumero(const QString& Grade, int Coluna, int Linha, bool PositivoEstrito,
                                               const QString& Negativo, const QString& Reposicao)
{
    IGradeTexto& g = visao_.Grade(Grade);
    // An empty cell counts as 0 and is written back as such, which passes where zero is allowed.
    QString texto = g.Celula(Coluna, Linha).trimmed();
    if (texto.isEmpty())
        texto = u"0"_s;
    double valor = 0.0;
    try {
        // FValorTexto throws on text that is no number; the cell then takes Reposicao, so the user
        // goes on from a valid value.
        valor = FValorTexto(texto);
    } catch (const std::exception&) {
        g.DefinirCelula(Coluna, Linha, Reposicao);
        return recusa(Grade, Coluna, Linha, u"Valor Inválido!"_s);
    }
    g.DefinirCelula(Coluna, Linha, gradesNumero(valor));
    // With PositivoEstrito zero is refused too. A price of 0 is replaced by 1, while a maximum
    // quantity of -2 in GridProd is replaced by 0 and a quantity of 0 stays.
    if (PositivoEstrito ? valor <= 0 : valor < 0) {
        g.DefinirCelula(Coluna, Linha, Reposicao);
        return recusa(Grade, Coluna, Linha, Negativo);
    }
    return true;
}

bool TGradesContratoAbastecimento::FormataGridProd(int Coluna, int Linha)
{
    switch (Coluna) {
    case 0:
        return checaProduto(kGradesProd, Linha, false);
    case 2:
        // The price may be left empty while typing; Ok refuses an empty
        // price of a row with a product (see Reconfere).
        if (visao_.Grade(kGradesProd).Celula(2, Linha).trimmed().isEmpty())
            return true;
        return checaNumero(kGradesProd, 2, Linha, true, u"O Preço Promocional deve ser maior que 0!"_s,
                           gradesNumero(1.0));
    case 3:
        return checaNumero(kGradesProd, 3, Linha, false, u"A Quantidade Máxima não pode ser menor que zero!"_s,
                           gradesNumero(0.0));
    case 4:
        return checaNumero(kGradesProd, 4, Linha, false, u"Valor Máximo não pode ser menor que zero!"_s,
                           gradesNumero(0.0));
    default:
        return true;
    }
}

bool TGradesContratoAbastecimento::FormataGridProdLib(int Coluna, int Linha)
{
    switch (Coluna) {
    case 0:
        return checaProduto(kGradesProdLib, Linha, true);
    case 2:
        return checaNumero(kGradesProdLib, 2, Linha, false, u"A Quantidade Máxima tem que ser maior que zero!"_s,
                           gradesNumero(1.0));
    case 3:
        return checaNumero(kGradesProdLib, 3, Linha, false, u"Valor Máximo tem que ser maior que zero!"_s,
                           gradesNumero(1.0));
    default:
        return true;
    }
}

bool TGradesContratoAbastecimento::checaCelula(const QString& Grade, int Coluna, int Linha)
{
    if (Grade == kGradesPlacas)
        return FormataGrid(Coluna, Linha);
    if (Grade == kGradesProd)
        return FormataGridProd(Coluna, Linha);
    return FormataGridProdLib(Coluna, Linha);
}

bool TGradesContratoAbastecimento::Reconfere()
{
    // Goes through each grid column by column, so the first refusal is not necessarily the topmost
    // row: a fault in column 2 of row 5 is told before one in column 3 of row 1.
    for (const QString& grade : {kGradesPlacas, kGradesProd, kGradesProdLib}) {
        IGradeTexto& g = visao_.Grade(grade);
        // Column 0 is left out here; on a blank product row its check would open the product
        // search.
        for (int c = 1; c < gradesColunas(grade); ++c)
            for (int l = 1; l < g.Linhas(); ++l) {
                // Has to come before checaCelula, which lets an empty price pass. A row without a
                // code is not held to this.
                if (grade == kGradesProd && c == 2 && !g.Celula(0, l).trimmed().isEmpty()
                    && g.Celula(2, l).trimmed().isEmpty())
                    return recusa(grade, 2, l, u"O Preço Promocional deve ser maior que 0!"_s);
                if (!checaCelula(grade, c, l))
                    return false;
            }
    }
    return true;
}

void TGradesContratoAbastecimento::enter(const QString& Grade)
{
    IGradeTexto& g = visao_.Grade(Grade);
    const int coluna = g.Coluna();
    const int linha = g.Linha();
    if (!checaCelula(Grade, coluna, linha))
        return;
    const int ultima = gradesColunas(Grade) - 1;
    if (coluna < ultima) {
        // In the product grids column 1 is the description, which cannot be edited, so Enter jumps
        // from 0 to 2. The plates go from 0 to 1.
        g.Selecionar(Grade != kGradesPlacas && coluna == 0 ? 2 : coluna + 1, linha);
    } else if (!g.Celula(0, linha).trimmed().isEmpty()) {
        // Past the last column Enter moves to the next row, adding one when this is the last. A
        // row without a code leads no further, so pressing Enter on it does not pile up blank
        // rows.
        if (linha == g.Linhas() - 1)
            g.DefinirLinhas(g.Linhas() + 1);
        g.Selecionar(0, linha + 1);
    }
    mostrarAba(Grade);
    visao_.Focar(Grade);
}

void TGradesContratoAbastecimento::inserir(const QString& Grade)
{
    IGradeTexto& g = visao_.Grade(Grade);
    // A new row is added only when the last one has a code; otherwise the blank row already there
    // is selected.
    if (!g.Celula(0, g.Linhas() - 1).trimmed().isEmpty()) {
        g.DefinirLinhas(g.Linhas() + 1);
        esvaziarLinha(Grade, g.Linhas() - 1);
    }
    g.Selecionar(0, g.Linhas() - 1);
}

void TGradesContratoAbastecimento::excluir(const QString& Grade)
{
    IGradeTexto& g = visao_.Grade(Grade);
    const int linha = g.Linha();
    // Row 0 holds the titles and cannot be deleted.
    if (linha < 1)
        return;
    const QString codigo = g.Celula(0, linha).trimmed();
    // A last row without a code is just the place for the next entry, so no question is asked.
    if (linha == g.Linhas() - 1 && codigo.isEmpty())
        return;
    const QString pergunta = Grade == kGradesPlacas ? u"Deseja excluir a placa "_s + codigo + u"?"_s
                                                    : u"Deseja excluir o produto "_s + codigo + u"?"_s;
    if (!TMessageUtil::Perguntar(pergunta))
        return;
    const int colunas = gradesColunas(Grade);
    // The rows below move up one place. With data in rows 1 to 4, deleting row 2 copies 3 into 2
    // and 4 into 3, and the spare row 4 is then cut off.
    for (int l = linha; l < g.Linhas() - 1; ++l)
        for (int c = 0; c < colunas; ++c)
            g.DefinirCelula(c, l, g.Celula(c, l + 1));
    // The only data row is blanked rather than removed, to keep the minimum of 2 rows.
    if (g.Linhas() > 2)
        g.DefinirLinhas(g.Linhas() - 1);
    else
        esvaziarLinha(Grade, 1);
    // When the last row was the one deleted, its index no longer exists, so the new last row is
    // selected.
    g.Selecionar(0, std::min(linha, g.Linhas() - 1));
}

bool TGradesContratoAbastecimento::TeclaPressionada(const QString& Grade, int Tecla)
{
    switch (Tecla) {
    case kEnter:
        // The key counts as taken even when the cell is refused.
        enter(Grade);
        return true;
    case kInsert:
        inserir(Grade);
        return true;
    case kDelete:
        excluir(Grade);
        return true;
    default:
        return false;
    }
}

QChar TGradesContratoAbastecimento::CaractereDigitado(const QString& Grade, QChar Caractere) const
{
    // In the product grids a typed point becomes a decimal comma; plates keep it.
    if (Grade != kGradesPlacas && Caractere == u'.')
        return u',';
    return Caractere.toUpper();
}

void TGradesContratoAbastecimento::Entrar(const QString& Grade)
{
    if (Grade == kGradesPlacas)
        return;
    IGradeTexto& g = visao_.Grade(Grade);
    // A cursor on the title row is moved down to the first data row.
    const int linha = std::max(1, g.Linha());
    g.Selecionar(g.Celula(0, linha).trimmed().isEmpty() ? 0 : 2, linha);
}

void TGradesContratoAbastecimento::Sair(const QString& Grade)
{
    IGradeTexto& g = visao_.Grade(Grade);
    if (g.Linhas() > 2 && g.Celula(0, g.Linhas() - 1).trimmed().isEmpty())
        g.DefinirLinhas(g.Linhas() - 1);
}

bool TGradesContratoAbastecimento::ColunaEditavel(const QString& Grade, int Coluna)
{
    return Grade == kGradesPlacas || Coluna != 1;
}

QList<QStringList> TGradesContratoAbastecimento::LinhasPreenchidas(const QString& Grade)
{
    QList<QStringList> linhas;
    IGradeTexto& g = visao_.Grade(Grade);
    for (int l = 1; l < g.Linhas(); ++l) {
        // The first cell alone decides, because Reconfere writes zeros into the quantity and value
        // cells of blank rows, which are therefore not wholly empty.
        if (g.Celula(0, l).trimmed().isEmpty())
            continue;
        QStringList linha;
        for (int c = 0; c < gradesColunas(Grade); ++c)
            linha << g.Celula(c, l).trimmed();
        linhas << linha;
    }
    return linhas;
}
