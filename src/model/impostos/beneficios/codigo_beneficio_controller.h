#pragma once

#include "core/db/condicao_sql.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/impostos/beneficios/codigobeneficio_config.h"

#include <QString>
#include <memory>

// The tax benefit codes (cBenef) of NF-e items: which code an item carries,
// and the reads and transactional writes of the benefit-code registers. The
// controller keeps nothing between calls: the session branch, its PARANFE,
// the parameters "UF_OBRIGA_CBENEF" and "UF_INFO_SEM_CBENEF" and the tables
// are read on every call, on the business layer's shared connection, so a
// branch switch, a changed parameter or another database counts from the
// next call. Writes run in the connection's running transaction, left to
// its owner, or in one of their own, rolled back on failure. Lists and rows
// returned belong to the caller; nothing it is given is freed. Main thread
// only.
class TCodigoBeneficioController {
public:
    static TCodigoBeneficioController* get();
    static TCodigoBeneficioController* getInstancia() { return get(); }
    // Frees the singleton (between tests); it holds no data.
    static void destruirInstancia();

    TCodigoBeneficioController(const TCodigoBeneficioController&) = delete;
    TCodigoBeneficioController& operator=(const TCodigoBeneficioController&) = delete;

    // The benefit code of an item of that product whose ICMS code is
    // CodigoIcms as the item's ICMS holds it (origin digit first: "040", or
    // "0102" for a CSOSN): the code registered for the branch's state, the
    // product and the tax code, when the branch's state requires codes and
    // the branch is not a Simples Nacional one (tax regime "S" and CRT "1");
    // "SEM CBENEF" for a CST 90 without a code in a state that asks for it;
    // else empty. A missing session branch raises the session's error.
    QString RetornaCodigoBeneficio(const QString& CodProd, const QString& CodigoIcms, TTipoCodigoTributario Tipo);

    // Reads raise "Falha ao retornar os código(s) de benefício(s). Motivo: \r"
    // and the cause.
    std::unique_ptr<TCodigobeneficio> RetornaCodigo(const QString& Uf, const QString& CodProd,
                                                    const QString& CodigoTributario);
    std::unique_ptr<TColCodigobeneficio> RetornaCodigosProduto(const QString& Uf, const QString& CodProd);
    // Raise "Falha ao consultar os código(s) de benefício(s). Motivo: \r" and
    // the cause.
    bool ExisteCodigoParaTributario(const QString& Uf, const QString& CodigoTributario, TTipoCodigoTributario Tipo);
    bool ExisteCodigoBeneficio(const QString& Uf, const QString& CodProd, const QString& CodigoBeneficio,
                               const QString& CodigoTributario);
    // Raise "Falha ao retornar configurações do código de benefício.
    // Motivo: \r" and the cause.
    std::unique_ptr<TColCodigobeneficio_config> RetornaConfiguracoes(const TCondicaoSQL& Filtro = {},
                                                                     const QString& Ordem = {});
    std::unique_ptr<TCodigobeneficio_config> RetornaConfiguracao(const QString& Uf, const QString& CodigoTributario);
    // "CST" for 0, "CSOSN" for 1, empty for any other kind.
    static QString RetornaDescricaoTipo(int Tipo);

    // Saves the rows of the list: with SomenteSubstituirCodigos, each row
    // whose stored code is its CodigobeneficioAnterior (without case) takes
    // the row's kind and code, and the others are skipped; without it, each
    // row replaces whatever its state, product and tax code held. Raises
    // "Falha ao gravar o cadastro de código de benefício. Motivo: \r" and the
    // cause, having saved nothing.
    void GravarCodigosBeneficio(const TColCodigobeneficio* Lista, bool SomenteSubstituirCodigos);
    // Raises "Falha ao excluir código de benefício. Motivo: \r" and the cause.
    void ExcluirCodigosBeneficio(const TColCodigobeneficio* Lista);
    // Replaces the settings of the list's state and tax codes by the list's
    // rows. Raises "Falha ao gravar configurações do código de benefício.
    // Motivo: \r" and the cause, as does AtualizarHabilitado.
    void GravarConfiguracoes(const TColCodigobeneficio_config* Lista);
    // Sets the row's Habilitado and stores its kind and flags.
    void AtualizarHabilitado(TCodigobeneficio_config& Config, bool Habilitado);

private:
    TCodigoBeneficioController() = default;
    ~TCodigoBeneficioController() = default;
    friend struct std::default_delete<TCodigoBeneficioController>;
};
