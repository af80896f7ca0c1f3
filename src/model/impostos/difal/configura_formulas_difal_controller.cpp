/*
 * Computes the DIFAL shares and the "por dentro" base by evaluating formula texts over eight
 * variables. The caller sets the variables first; the state pair then leads to its row, the kind
 * of client picks a formula set id from that row, and the set supplies the texts. The interpreter
 * calls back into LerIdentificador for each name, which reads the variables as they stand at that
 * moment. Pair rows and formula sets are kept in maps, so changes made in the database afterwards
 * are not seen by the same controller.
 */
#include "model/impostos/difal/configura_formulas_difal_controller.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/conversao_texto.h"
#include "model/impostos/difal/formulasdifal.h"
#include "model/impostos/difal/formulasdifal_dao.h"
#include "model/impostos/difal/formulasdifalporestado.h"
#include "model/impostos/difal/formulasdifalporestado_dao.h"

#include <cmath>
#include <iterator>

// With base 1000, destination rate 18, interstate rate 12 and share 60, this gives 1000 * 0.06 *
// 0.6 = 36. The origin text below takes the other 40 percent, 24, so together they make up the
// whole difference of 60.
const QString TConfiguraFormulasDifalController::FormulaPadraoUFDestino = QStringLiteral(
    "DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) * (DF_ALIQICMSOPINTERESTADUAL / 100)");
const QString TConfiguraFormulasDifalController::FormulaPadraoUFOrigem = QStringLiteral(
    "DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) * ((100 - DF_ALIQICMSOPINTERESTADUAL) / 100)");
// Puts the tax inside its own base: for base 1000, destination rate 18 and FCP 2 it gives 1000 /
// (1 - 0.20) = 1250. The two rates must not add up to 100, which would make the divisor 0.
const QString TConfiguraFormulasDifalController::FormulaPadraoBCPorDentro =
    QStringLiteral("(DF_VALORBASE /(1-((DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100)))");

namespace {

// The names formulas use, in the order of DefinirVariaveis.
const QString kVariaveis[] = {
    QStringLiteral("DF_VALORBASE"),        QStringLiteral("DF_ALIQICMSINTER"),
    QStringLiteral("DF_ALIQICMSOPINTERESTADUAL"), QStringLiteral("DF_ALIQICMSUFDESTINO"),
    QStringLiteral("DF_ALIQFCPUFDEST"),    QStringLiteral("DF_ALIQICMSORIGEM"),
    QStringLiteral("DF_ICMSBASEDEST"),     QStringLiteral("DF_VALORBCUFDEST"),
};

}  // namespace

TConfiguraFormulasDifalController::TConfiguraFormulasDifalController(TCustomConnection* Conexao)
    : conexao_(Conexao)
{
}

TConfiguraFormulasDifalController::~TConfiguraFormulasDifalController() = default;

// The shared connection is fetched only when a register is first read, so evaluating a text alone
// needs no connection.
TCustomConnection* TConfiguraFormulasDifalController::conexao()
{
    if (!conexao_)
        conexao_ = TConexao::getInstancia()->GetConexao();
    return conexao_;
}

void TConfiguraFormulasDifalController::DefinirVariaveis(double ValorBase, double AliqICMSInter,
                                                         double AliqICMSOpInterestadual, double AliqICMSUFDestino,
                                                         double AliqFCPUFDest, double AliqICMSOrigem,
                                                         double ICMSBaseDest, double ValorBCUFDest)
{
    // The order must be that of kVariaveis, because LerIdentificador pairs name and value by
    // index. A swap would raise no error and only give wrong amounts. A further variable also
    // needs a larger variaveis_.
    const double valores[] = {ValorBase,     AliqICMSInter,  AliqICMSOpInterestadual, AliqICMSUFDestino,
                              AliqFCPUFDest, AliqICMSOrigem, ICMSBaseDest,            ValorBCUFDest};
    std::copy(std::begin(valores), std::end(valores), variaveis_);
}

// The pointer belongs to formulas_ and lasts as long as the controller, since entries are never
// removed or replaced. RetornarFormula hands out copies for that reason.
const TFormulasdifal* TConfiguraFormulasDifalController::formula(int Id)
{
    auto it = formulas_.find(Id);
    if (it == formulas_.end()) {
        std::unique_ptr<TFormulasdifal> lida;
        try {
            if (!daoFormulas_)
                daoFormulas_ = std::make_unique<TFormulasdifalDao>(conexao());
            lida = daoFormulas_->Retornar(Id);
        } catch (const std::exception& e) {
            // Nothing has been stored at this point, so after a failed read the next call tries
            // the database again.
            throw Exception(QStringLiteral("Falha buscar os dados da fórmula do DIFAL. ") + MensagemDe(e));
        }
        // A null result is stored too, which keeps an id without a row from being queried again
        // for every item.
        it = formulas_.emplace(Id, std::move(lida)).first;
    }
    return it->second.get();
}

const TFormulasdifalporestado* TConfiguraFormulasDifalController::parEstados(const QString& UFOrigem,
                                                                            const QString& UFDestino)
{
    // Origin and destination are not interchangeable: SP to RJ and RJ to SP are separate entries,
    // each with its own row.
    const QPair<QString, QString> chave(UFOrigem, UFDestino);
    auto it = pares_.find(chave);
    if (it == pares_.end()) {
        std::unique_ptr<TFormulasdifalporestado> lido;
        try {
            if (!daoPares_)
                daoPares_ = std::make_unique<TFormulasdifalporestadoDao>(conexao());
            lido = daoPares_->Retornar(UFOrigem, UFDestino);
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Falha ao retornar dados da fórmula do DIFAL. ") + MensagemDe(e));
        }
        it = pares_.emplace(chave, std::move(lido)).first;
    }
    return it->second.get();
}

std::unique_ptr<TFormulasdifal> TConfiguraFormulasDifalController::RetornarFormula(int Id)
{
    const TFormulasdifal* f = formula(Id);
    return f ? std::make_unique<TFormulasdifal>(*f) : nullptr;
}

std::unique_ptr<TFormulasdifalporestado> TConfiguraFormulasDifalController::RetornarFormulaPorEstado(
    const QString& UFOrigem, const QString& UFDestino)
{
    const TFormulasdifalporestado* p = parEstados(UFOrigem, UFDestino);
    return p ? std::make_unique<TFormulasdifalporestado>(*p) : nullptr;
}

std::unique_ptr<formula::TExpression> TConfiguraFormulasDifalController::LerIdentificador(
    const QString& Nome, std::unique_ptr<formula::TParameterList>& Parametros)
{
    // Checked before the name is looked up, so an argument list raises even for a name that is not
    // one of the eight.
    if (Parametros)
        throw formula::EExpression(QStringLiteral("Identifier %1 does not require parameters").arg(Nome));
    for (int i = 0; i < int(std::size(kVariaveis)); ++i)
        if (Nome == kVariaveis[i])
            return std::make_unique<formula::TFloatLiteral>(variaveis_[i]);
    return nullptr;
}

double TConfiguraFormulasDifalController::AvaliarFormula(const QString& Texto)
{
    // Only a text of length zero gives 0; one made of blanks still goes to the interpreter.
    if (Texto.isEmpty())
        return 0;
    // The lambda captures nothing; the controller reaches it through the context pointer, passed
    // as "this" below.
    const auto ler = [](void* contexto, const QString& nome, std::unique_ptr<formula::TParameterList>& parametros) {
        return static_cast<TConfiguraFormulasDifalController*>(contexto)->LerIdentificador(nome, parametros);
    };
    // Failures while parsing or evaluating reach the engine as they are.
    const QString valor = formula::CriarExpressao(Texto, ler, this)->AsString();
    // The result arrives as text, so not-a-number is first caught by its spelling. The checks
    // after the conversion catch a NaN or an infinity that only shows in the number.
    if (valor == QLatin1String("NAN") || valor == QLatin1String("-NAN"))
        throw formula::EInvalidOp();
    const double numero = conversaoTexto::converterReal(valor);
    if (std::isnan(numero))
        throw formula::EInvalidOp();
    if (std::isinf(numero))
        throw formula::EOverflow();
    return numero;
}

void TConfiguraFormulasDifalController::CalcularDIFALFormula(double& ValorOrigem, double& ValorDestino,
                                                             bool Contribuinte, const QString& UFOrigem,
                                                             const QString& UFDestino)
{
    const TFormulasdifalporestado* par = parEstados(UFOrigem, UFDestino);
    // Cleared only after the pair has been read, so a failed read leaves the caller's values
    // alone, while a pair without a row gives 0 and 0.
    ValorOrigem = 0;
    ValorDestino = 0;
    if (!par)
        return;
    const int id = Contribuinte ? par->GetFormulaCliContrib() : par->GetFormulaCliNaoContrib();
    // An id of 0 or less, or one that points to no row, falls back to the built-in texts.
    // CalcularBaseDIFALFormula differs here: it computes nothing in those cases.
    const TFormulasdifal* conjunto = id > 0 ? formula(id) : nullptr;
    if (conjunto) {
        // An empty text inside an existing set yields 0 for that share; the built-in text does not
        // step in for it.
        ValorOrigem = AvaliarFormula(conjunto->GetFormulaUFOrigem());
        ValorDestino = AvaliarFormula(conjunto->GetFormulaUFDestino());
    } else {
        ValorOrigem = AvaliarFormula(FormulaPadraoUFOrigem);
        ValorDestino = AvaliarFormula(FormulaPadraoUFDestino);
    }
}

bool TConfiguraFormulasDifalController::CalcularBaseDIFALFormula(double& Valor, const QString& UFOrigem,
                                                                 const QString& UFDestino, bool Contribuinte,
                                                                 bool ParaICMS, bool ParaDIFAL)
{
    const TFormulasdifalporestado* par = parEstados(UFOrigem, UFDestino);
    if (!par)
        return false;
    const int id = Contribuinte ? par->GetFormulaCliContrib() : par->GetFormulaCliNaoContrib();
    const int icmsDentro = Contribuinte ? par->GetBCICMSContribDentro() : par->GetBCICMSNaoContribDentro();
    const int difalDentro = Contribuinte ? par->GetBCDIFALContribDentro() : par->GetBCDIFALNaoContribDentro();
    // ICMS and DIFAL marks 1 and 1 answer only to ParaICMS, marks 0 and 1 only to ParaDIFAL. With
    // the DIFAL mark at 0 no base is computed, whatever the ICMS mark says.
    const bool escolhido =
        id > 0 && ((icmsDentro == 1 && difalDentro == 1 && ParaICMS) || (icmsDentro == 0 && ParaDIFAL && difalDentro == 1));

    QString texto;
    if (escolhido) {
        // A set id that points to no row computes no base.
        if (const TFormulasdifal* conjunto = formula(id)) {
            // A set whose base text is blank uses the built-in one, so texto stays empty only when
            // no set was chosen or found.
            texto = conjunto->GetFormulaBCPorDentro().trimmed().isEmpty() ? FormulaPadraoBCPorDentro
                                                                           : conjunto->GetFormulaBCPorDentro();
        }
    }
    if (texto.trimmed().isEmpty())
        return false;
    // If the evaluation raises, the assignment does not take place and Valor keeps its earlier
    // content.
    Valor = AvaliarFormula(texto);
    return true;
}
