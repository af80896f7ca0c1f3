#pragma once

#include "core/db/condicao_sql.h"
#include "model/impostos/beneficios/motivo_desoneracao.h"

#include <QString>
#include <memory>

class TCliente;

// The one answer every tax run asks for each goods item: must relieved ICMS
// ("ICMS desonerado") be computed for it? Also the relief motives the
// screens list. The controller keeps nothing between calls: the session
// branch, its PARANFE, the parameter "UF_EXIGE_ICMSDESONERADO" and the
// tables are read on every call, on the business layer's shared connection,
// so a branch switch, a changed parameter or another database counts from
// the next call. A missing session branch raises the session's error;
// database errors reach the caller. Main thread only.
class TMotivoDesoneracaoController {
public:
    static TMotivoDesoneracaoController* get();
    static TMotivoDesoneracaoController* getInstancia() { return get(); }
    // Frees the singleton (between tests); it holds no data, so the program
    // never needs to.
    static void destruirInstancia();

    TMotivoDesoneracaoController(const TMotivoDesoneracaoController&) = delete;
    TMotivoDesoneracaoController& operator=(const TMotivoDesoneracaoController&) = delete;

    // The motives that meet the condition (a blank one: all of them), or
    // nullptr when none does; the caller owns the list.
    std::unique_ptr<TColMotivoDesoneracao> RetornaMotivos(const TCondicaoSQL& Filtro = {});
    // The CST lists of the motives, distinct, joined with ",".
    QString RetornaCodigosTributarios();
    // Whether relieved ICMS can occur at all for the logged branch: never
    // for a Simples Nacional branch (tax regime "S" or CRT "1"); always when
    // its state is in "UF_EXIGE_ICMSDESONERADO"; else when some operation
    // type generates it.
    bool UtilizaIcmsDesonerado();
    // Whether relieved ICMS must be computed for one item. CST is the item's
    // three-character ICMS code (origin digit first); GeraIcmsDesonerado the
    // operation type's flag (1 = generates it); Cliente the document's
    // customer or nullptr; Aliquota, BasePerc and BasePercICMSST the item's
    // ICMS rate and ICMS and ST base percentages (100 = no reduction; 0 for
    // callers without an ST base percentage). With SomenteOperacao only the
    // branch and the operation are asked (the entry form, to know whether
    // its relief controls apply).
    bool ExigeIcmsDesonerado(const QString& CST, int GeraIcmsDesonerado, const TCliente* Cliente, double Aliquota,
                             double BasePerc, double BasePercICMSST, bool SomenteOperacao);

private:
    TMotivoDesoneracaoController() = default;
    ~TMotivoDesoneracaoController() = default;
    friend struct std::default_delete<TMotivoDesoneracaoController>;
};
