// libFuzzer target over the formula parser and evaluator: any text must end
// in a value or in one of the evaluator's failures, never in a crash, a hang,
// a sanitizer report or a node left alive.
//
// Not part of the normal build or of CI. Build and run (clang with
// libFuzzer, Debian packages clang and libclang-rt-14-dev):
//
//   fuzz/build.sh                         # builds build-fuzz/avaliador_formula_fuzz
//   mkdir -p build-fuzz/corpus
//   build-fuzz/avaliador_formula_fuzz -max_total_time=300 -timeout=5 \
//       -dict=fuzz/avaliador_formula.dict build-fuzz/corpus fuzz/semente
#include "core/texto/avaliador_formula.h"
#include "platform/win1252.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Names starting with V answer a float, with S a text; V and S with
// arguments are refused as the system's readers do; others are unknown.
std::unique_ptr<formula::TExpression> lerIdentificador(void*, const QString& nome,
                                                        std::unique_ptr<formula::TParameterList>& parametros)
{
    if (nome.startsWith(QLatin1Char('V')) || nome.startsWith(QLatin1Char('S'))) {
        if (parametros)
            throw formula::EExpression(QStringLiteral("Identifier %1 does not require parameters").arg(nome));
        if (nome.startsWith(QLatin1Char('V')))
            return std::make_unique<formula::TFloatLiteral>(nome.size() * 1.25);
        return std::make_unique<formula::TStringLiteral>(nome);
    }
    return nullptr;
}

template <typename F>
void ler(F leitura)
{
    try {
        leitura();
    } catch (const EMovanta&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString texto = plataforma::win1252::decodificar(
        QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho)));
    try {
        auto expressao = formula::CriarExpressao(texto, lerIdentificador);
        ler([&] { expressao->ExprType(); });
        ler([&] { expressao->AsString(); });
        ler([&] { expressao->AsFloat(); });
        ler([&] { expressao->AsInteger(); });
        ler([&] { expressao->AsBoolean(); });
    } catch (const EMovanta&) {
    }
    if (formula::ExpressoesVivas() != 0)
        std::abort();  // a node outlived its tree
    return 0;
}
